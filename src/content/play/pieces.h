#pragma once

#include <vector>

#include "engine/build/node.h"

// The turn controller and its sound source, on the node of "Main Camera".
engine::Node withTurnController(engine::Node mainCamera);

// Children of "MainCameraObject": the two slots, "Change", "ShotBallBGAnimation", "Vfx_GamesStart" and "Cups".
std::vector<engine::Node> launcherAndCups();
// Children of "MainCameraObject/Background": the stand "Battery" and the backdrops of the two booster bubbles.
std::vector<engine::Node> launcherBackdrop();

// "BottomBanner", for "Canvas_out": the sparkles over each cup.
engine::Node cupBanners();
// The children of "CanvasPots".
std::vector<engine::Node> cupOverlays();
