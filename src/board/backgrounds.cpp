/*
 * Picks a level's background template by number and spawns it under a parent; levels out of range
 * get none.
 */
#include "board/backgrounds.h"

#include "board/level_data.h"
#include "engine/build/spawn.h"

namespace {

constexpr int kLevelsPerBackground = 20;

}  // namespace

Game_BGManager& Game_BGManager::Instance() {
  static Game_BGManager instance;
  return instance;
}

std::string Game_BGManager::pathOf(int type) { return fmt::format("Prefabs/BGType/Bg_pop{}", type); }

void Game_BGManager::SettingBG(int level, Ref<Object> parent) const {
  if (level < 1 || level > LevelData::MaxLevel) return;
  // Level 19 gives type 1 and level 20 type 2. Level 100 would give 6, which is past kTypes and
  // falls back to 1.
  int type = 1 + level / kLevelsPerBackground;
  if (type > kTypes) {
    logError("没有该种类型背景:{}", type);
    type = 1;
  }
  const Ref<Object> background = spawn(pathOf(type), parent);
  logError("生成的背景:{}", background->name());
  background->name("Bg_pop");
}
