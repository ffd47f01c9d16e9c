#pragma once

#include <gmock/gmock.h>

#include "common/prelude.h"
#include "drive/temporary_folder.h"
#include "engine/core/runtime.h"

// For tests of single components, without the game's scenes.

inline void runTicks(int count = 1) {
  for (; count > 0; --count) runtime::tick();
}
