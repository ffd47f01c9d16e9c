#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/build/node.h"

inline constexpr const char* kGuideDotTemplate = "Prefabs/GuidePoint";

// For "MainCameraObject": the arrow, then the dotted guide that follows it.
std::vector<Node> launcherAim();
// For "-Meshes".
Node landingPreview();
// A root of the level: the aim itself with its lines, marks and sparkles.
Node aimDisplay();
// For "Canvas".
Node boosterOverlay();

// Templates.
Node guideDot();
Node swapHint();
Node elementLeadOverlay();

// The tutorial panel and its windows.
Node leadPanel();
Node firstShotWindow();
Node swapWindow();
Node wallBounceWindow();
Node tipCardWindow();
Node wheelWindow();
Node boosterWindow();
// For "Main Camera_UI": the spot that finishes the wall-bounce lesson.
Node wallBounceSpot();

// The finger and the bear's speech of the guides outside the board.
Node fingerTip();
Node peopleBG();
