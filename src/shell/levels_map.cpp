/*
 * Brings the map's buttons, marker and camera up to date when the map is enabled, and opens levels
 * by number. Locks follow from the saved stars alone. The SkipLevel methods select a level's
 * button, at once or after a delay. GameToMapToGame uses them to lead on from the level just
 * played: the same one after a loss, the next after a win, unless a task is to be unlocked.
 */
#include "shell/levels_map.h"

#include "aiming/finger_tips.h"
#include "board/game_switches.h"
#include "board/level_data.h"
#include "progress/game_data.h"
#include "shell/map_camera.h"
#include "shell/map_level.h"
#include "shell/map_marker.h"
#include "shell/player_openings.h"
#include "shell/ui_manager.h"

Ref<LevelsMap> LevelsMap::GetMLevelsMap() {
  if (!mLevelsMap) mLevelsMap = findObject<LevelsMap>("LevelsMap");
  if (!mLevelsMap) logWarning("This is null");
  return mLevelsMap;
}

// Level 1 is always open; level 5 stays locked while level 4 has no star.
bool LevelsMap::IsLevelLocked(int number) { return number > 1 && MGameDataInfo::GetStarForLevel(number - 1) == 0; }

int LevelsMap::GetLastestReachedLevel() {
  if (!mLevelsMap) mLevelsMap = findObject<LevelsMap>("LevelsMap");
  // Reads the locks from the buttons, so at least one of them must be unlocked.
  if (mLevelsMap) return mLevelsMap->highestUnlocked()->Number;
  // A level has no map, and the tasks ask all the same when the main menu comes back over it.
  int reached = 1;
  // The search does not stop at a locked level: with stars on 1, 2 and 5 only, the answer is 6 and
  // not 3.
  for (int level = 2; level <= LevelData::MaxLevel; ++level) {
    if (!IsLevelLocked(level)) reached = level;
  }
  return reached;
}

void LevelsMap::onEnable() {
  for (const Ref<Object>& child : object().at("Levels")->children()) {
    const Ref<MapLevel> level = child->get<MapLevel>();
    level->UpdateState(MGameDataInfo::GetStarForLevel(level->Number), IsLevelLocked(level->Number));
  }
  // Must follow the loop above, since the highest unlocked button is found by the IsLocked flags.
  const Ref<MapLevel> current = highestUnlocked();
  current->setButtonSprite(topUnlockButtonSprite);
  current->setButtonFont(topUnlockNumberFont);
  marker->object().position(current->object().position());
  marker->standClearOf(landmarksBeside(*current));
  mapCamera->SetPosition(marker->object().position());
  // After a win on level 7 the camera keeps 8 in sight, after a loss 7. If there is no such
  // button, as after the last level, the current one is used.
  const Ref<MapLevel> offered = button(MGameDataInfo::LastOpenLevel() + (MGameDataInfo::LastLevelIsWin() ? 1 : 0));
  mapCamera->keepInSight = (offered ? offered : current)->object().position();
}

std::vector<Vec2> LevelsMap::landmarksBeside(const MapLevel& current) const {
  std::vector<Vec2> spots;
  for (const Ref<Object>& child : object().at("Levels")->children()) {
    // The current button is left out because the marker stands on it, but a tip hanging from it
    // still counts.
    if (child.get() != &current.object()) spots.push_back(child->position());
    if (const Ref<Object> tip = child->find("LevelTip(Clone)")) spots.push_back(tip->position());
  }
  return spots;
}

Ref<MapLevel> LevelsMap::button(int level) const {
  const Ref<Object> found = object().find("Levels/" + MapLevel::objectName(level));
  return found ? found->get<MapLevel>() : nullptr;
}

Ref<MapLevel> LevelsMap::highestUnlocked() const {
  Ref<MapLevel> highest;
  for (const Ref<Object>& child : object().at("Levels")->children()) {
    const Ref<MapLevel> level = child->get<MapLevel>();
    if (!level->IsLocked && (!highest || level->Number > highest->Number)) highest = level;
  }
  return highest;
}

void LevelsMap::SkipLevel(int level, float delaytime) {
  if (delaytime > 0) {
    // The call with 0 looks for the button only when the delay is over. A level without a button
    // is passed over silently.
    after(delaytime, [this, level] { SkipLevel(level, 0); });
  } else if (const Ref<MapLevel> chosen = button(level)) {
    chosen->select(false);
  }
}

void LevelsMap::SkipOpenMaxLevel(float delayTime) {
  const int level = GetLastestReachedLevel();
  logError("{}", level);
  SkipLevel(level, delayTime);
}

void LevelsMap::SkipLevel1(int level) {
  SkipLevel(level, 0);
  UIManager& panels = UIManager::Instance();
  // Goes on only if the start panel is on top after the selection. That panel is then replaced by
  // the loading panel, so the level starts without a further press.
  if (panels.topType() != UIPanelType::GameStarPanel) return;
  panels.PopPanel(true);
  panels.PauseTopPanel();
  // Set before the push, so that the value is in place when the loading panel opens.
  loadingPanel::NextLoadType = loadingPanel::LoadpanelType::game;
  panels.PushPanel(UIPanelType::loadingPanel);
}

void LevelsMap::GameToMapToGame() {
  // The day's gift opens by itself a moment earlier, and is not to be covered while it pays; nor is what the player
  // has opened since the map came in.
  if (playerHasSomethingOpen()) {
    // Looks again after each tick until nothing is open, and only then reads the result of the
    // last level.
    after(kTickSeconds, [this] { GameToMapToGame(); });
    return;
  }
  if (!MGameDataInfo::LastLevelIsWin()) {
    // A false flag holds the start panel back just once, because the exchange sets it to true
    // again.
    if (std::exchange(loadingPanel::IsAutoShowStartPanel, true)) SkipLevel(MGameDataInfo::LastOpenLevel(), 0);
  } else if (MGameSwitch::UnlockTaskLevel()) {
    FingerTipManger::Instance().ShowUnlockTaskLead();
  } else {
    // The new level is stored first and then selected: after a win on 7 both lines work with 8.
    MGameDataInfo::LastOpenLevel(MGameDataInfo::LastOpenLevel() + 1);
    SkipLevel(MGameDataInfo::LastOpenLevel(), 0);
  }
}
