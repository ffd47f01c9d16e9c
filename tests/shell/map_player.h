#pragma once

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "drive/level_access.h"
#include "engine/storage/files.h"
#include "progress/game_data.h"
#include "shell/map_level.h"
#include "support/engine_fixture.h"

// The same small field for each of the first levels.
inline std::filesystem::path plainLevels() {
  static const TemporaryFolder folder;
  for (int level = 1; level <= 20; ++level) {
    files::write(folder / fmt::format("{}.txt", level),
        "MODE 0\nSIZE 11/2\nLIMIT 0/10\nCOLOR LIMIT 2\nSTARS 3000/9000/15000\n"
        "1 1 2 2 1 1 2 2 1 1 2\n2 2 1 1 2 2 1 1 2 2 0\n");
  }
  return folder.path();
}

// Without a server nothing opens by itself on the map.
inline DriverOptions offline() {
  DriverOptions options;
  options.game.offline = true;
  options.levels = plainLevels();
  return options;
}

// Stores a player who has consented, seen the guides, and won that many levels.
inline void storeVeteran(int levelsWon) { prepareToEnterLevel(levelsWon + 1, false); }

inline void reachMap(Driver& game, int levelsWon) {
  storeVeteran(levelsWon);
  game.tap("btn_play");
  game.wait(2);
  ASSERT_EQ(game.scene(), "map");
}

inline void enterLevelFromMap(Driver& game, int level) {
  game.tap(MapLevel::objectName(level));
  game.wait(0.5f);
  game.tap("GameStarPanel/Panel/Main/Btn");
  game.wait(4);
  ASSERT_EQ(game.scene(), "game");
}

inline int objectsNamed(std::string_view name, const std::vector<Ref<Object>>& among = rootObjects()) {
  int count = 0;
  for (const Ref<Object>& object : among) count += (object->name() == name) + objectsNamed(name, object->children());
  return count;
}
