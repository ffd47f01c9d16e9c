#pragma once

#include "common/prelude.h"

inline constexpr int kExtraMoves = 5;

// Where the level's moves counter is in the world.
Vec2 movesCounterPosition();
// Shows the "+5" effect at the start, flies it to the target, lets it burst there and hides it: 2.3 s in all.
Routine flyFiveMoves(Ref<Object> effect, Vec2 start, Vec2 target);
