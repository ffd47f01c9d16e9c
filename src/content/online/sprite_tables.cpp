/*
 * Fills the TextureManager on the interface root with the picture tables that other code looks up.
 * Most tables are read by position, so inserting or dropping an entry shifts the meaning of those
 * after it; the bubble faces are keyed by name instead.
 */
#include "content/online/pieces.h"
#include "online/texture_manager.h"

namespace {

constexpr int kLastRewardItem = 18;

// An empty path leaves its slot empty.
std::vector<Picture> pictures(std::initializer_list<std::string_view> paths) {
  std::vector<Picture> loaded;
  for (const std::string_view path : paths) loaded.push_back(path.empty() ? nullptr : loadPicture(path));
  return loaded;
}

std::vector<Picture> rewardIcons() {
  std::vector<Picture> icons = pictures(
      {"ui/coins", "ui/heart", "ui/booster_rainbow", "ui/booster_moves", "ui/booster_fire", "ui/heart_infinite"});
  while (icons.size() < kLastRewardItem) icons.push_back(loadPicture(fmt::format("meta/item_{}", icons.size() + 1)));
  return icons;
}

// A bubble asks for its face by the name of its own picture followed by "2".
std::vector<TextureManager::NamedPicture> bubbleFaces() {
  std::vector<TextureManager::NamedPicture> faces;
  // The elements are std::string rather than plain literals, because "ball_" + colour needs one.
  // Blue yields the key "ball_blue2" with the picture "bubbles/face_blue".
  for (const std::string colour : {"blue", "green", "red", "violet", "yellow"}) {
    faces.push_back({"ball_" + colour + "2", loadPicture("bubbles/face_" + colour)});
  }
  faces.push_back({"icon_stone", loadPicture("bubbles/icon_stone")});
  return faces;
}

}  // namespace

Node withSpriteTables(Node root) {
  return root.with<TextureManager>([](TextureManager& tables) {
    tables.PanelTexture = rewardIcons();
    tables.ButtoActiveSprte = loadPicture("ui/button_go");
    tables.ButtonUnActiveSprite = loadPicture("ui/button_grey");
    tables.AdIcon_Statue = pictures({"ui/video", "ui/video", "ui/video_off"});
    tables.DailySystemItemBG = pictures({"meta/card_sun", "meta/card"});
    tables.StarSource = pictures({"ui/star_empty", "ui/star"});
    // The index is the number of stars, from 0 to 3.
    tables.MaplevelStarSprite = pictures({"map/stars_0", "map/stars_1", "map/stars_2", "map/stars_3"});
    tables.MapLevelSprite = pictures({"map/level", "map/level_locked"});
    // Each position counts, the blank one included: without it ball_green would move from index 2
    // to 1.
    tables.GameTypeTexture = pictures({"bubbles/ball_blue", "", "bubbles/ball_green", "bubbles/ball_red",
        "bubbles/ball_violet", "bubbles/ball_yellow", "bubbles/icon_stone", "bubbles/icon_soap", "bubbles/icon_bomb",
        "bubbles/icon_lightning"});
    tables.ballChi = bubbleFaces();
  });
}
