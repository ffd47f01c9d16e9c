#pragma once

#include "engine/build/node.h"

// Puts the top bar, the booster bar, their entry animation and the AnimationManager on a level's "Canvas".
// Add what must be drawn over them afterwards.
engine::Node withLevelHud(engine::Node canvas);
// "Moves", for "CanvasMoves".
engine::Node movesLabel();
// "GameTargetBanner", a root of the level's scene.
engine::Node goalBannerStand();
