#pragma once

#include <array>

#include "common/prelude.h"
#include "engine/render/picture.h"
#include "shell/small_widgets.h"

// Four slots of the open level's ranking: the player with their neighbours, or else the first four.
// It shows nothing until DataUpdate is called.
class mPartRankingShowPanel : public Component {
 public:
  static constexpr int kSlotCount = 4;
  static inline Ref<mPartRankingShowPanel> _instance;

  std::array<Picture, 3> Texture2Ds;  // the medals
  Picture PlayerBGTexture;
  std::array<Picture, 4> PlayerAvatarFrame;  // the player's frame, another's; the player's inner frame, another's
  std::array<Picture, 2> ShowGradeTexture;   // behind the player's score, behind another's
  GameText PlayerName, PlaeyrGrade, OtherName, OtherGrade;

  void DataUpdate();
  void IsShowArea(bool shown);
  void ShowAreaSetting(Ref<Object> slot, int rank, bool isPlayer);

 private:
  void onCreate() override;
  void showAroundPlayer(int level);
  void fillSlots(int firstRank, int playerRank);
  Ref<Object> slotAt(int index) const;
  void showAvatar(Ref<Image> image, const std::string& avatar, bool isPlayer);
  Routine showTestPicture(Ref<Image> image, std::string name);
  void applyLook(Object& slot, bool isPlayer) const;

  int EampNumber = 0;  // the test pictures asked for so far
};
