#pragma once

#include "common/prelude.h"
#include "engine/render/picture.h"
#include "engine/ui/text.h"

class MapCamera;
class MapLevel;
class WaypointsMover;

struct LevelReachedEventArgs {
  int Number = 0;
  bool byTap = false;  // the player's finger chose it, not the game
};

// The road of level buttons, on "LevelsMap".
class LevelsMap : public Component {
 public:
  // An unlocked level was chosen.
  static inline Signal<const LevelReachedEventArgs&> LevelSelected;

  Picture topUnlockButtonSprite;  // the look of the highest unlocked level
  std::optional<TextStyle> topUnlockNumberFont;
  bool IsClickEnabled = true;
  Ref<WaypointsMover> marker;
  Ref<MapCamera> mapCamera;

  // Empty outside the map scene.
  static Ref<LevelsMap> GetMLevelsMap();
  static bool IsLevelLocked(int number);
  static int GetLastestReachedLevel();

  // Chooses a level as a tap on its button would.
  void SkipLevel(int level, float delaytime);
  void SkipOpenMaxLevel(float delayTime);
  // Chooses it and goes straight in.
  void SkipLevel1(int level);
  // After a level: offers the next one, or the lost one again.
  void GameToMapToGame();

 private:
  void onEnable() override;

  Ref<MapLevel> button(int level) const;
  Ref<MapLevel> highestUnlocked() const;
  // Where the other buttons and the tips stand, which the marker must not hide.
  std::vector<Vec2> landmarksBeside(const MapLevel& current) const;

  static inline Ref<LevelsMap> mLevelsMap;
};
