#pragma once

#include "common/prelude.h"
#include "engine/render/picture.h"
#include "specials/game_type_manage.h"

enum class BubbleRewardType;

// The pictures that panels pick at run time. It sits on the interface root, whose template fills the tables.
class TextureManager : public Component {
 public:
  struct NamedPicture {
    std::string name;
    Picture picture;
  };

  std::vector<Picture> PanelTexture;  // slot n is the icon of reward item n + 1
  Picture ButtoActiveSprte;
  Picture ButtonUnActiveSprite;
  std::vector<Picture> AdIcon_Statue;       // a video button's icon: slots 0 and 1 usable, 2 unusable
  std::vector<Picture> DailySystemItemBG;   // for true, for false
  std::vector<Picture> StarSource;          // unlit, lit
  std::vector<Picture> MaplevelStarSprite;  // by the number of stars
  std::vector<Picture> MapLevelSprite;      // lit, unlit
  std::vector<Picture> GameTypeTexture;     // by collect type
  std::vector<NamedPicture> ballChi;        // faces: blue, green, red, violet, yellow, stone

  Picture GetSprite(BubbleRewardType type) const;
  Picture GetSprite(int slot) const;
  Picture GetStartSprite(bool Light) const;
  Picture GetStarSprite(int index) const;
  Picture GetLevelSprite(bool Light) const;
  Picture GetDailySystemItemBGSprite(bool first) const;
  Picture GetDailySystemItemBGSprite(int slot) const;

  // These give nothing when there is no such picture.
  Picture GetSpriteByType(GameTypeManage::GameCollectType type) const;
  Picture GetBubele_ballchiSprite(GameTypeManage::GameCollectType type) const;
  Picture GetBubele_ballchiSprite(std::string_view name) const;
};
