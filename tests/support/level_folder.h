#pragma once

#include "drive/driver.h"
#include "engine/storage/files.h"
#include "support/engine_fixture.h"

// Enters a level whose file is the text given: Driver game(withLevelFile(4, "MODE 0\n..."));
inline DriverOptions withLevelFile(int level, const std::string& text) {
  static const TemporaryFolder folder;
  files::write(folder / fmt::format("{}.txt", level), text);
  return {.levels = folder.path(), .level = level};
}
