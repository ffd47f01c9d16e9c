#pragma once

#include <vector>

#include "engine/build/node.h"

// The turn controller and its sound source, on the node of "Main Camera".
engine::Node withTurnController(engine::Node mainCamera);

// Children of "MainCameraObject". The launcher is its two slots, their swap control, its glow and its opening show.
std::vector<engine::Node> launcher();
engine::Node cups();

// Children of "MainCameraObject/Background".
engine::Node launcherStand();
std::vector<engine::Node> boosterSkies();

// "BottomBanner", for "Canvas_out": the sparkles over each cup.
engine::Node cupBanners();
// "CanvasPots", a root of the scene.
engine::Node cupShade();
