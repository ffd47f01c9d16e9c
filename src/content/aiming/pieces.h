#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/build/node.h"

// For "MainCameraObject": the arrow, then the dotted guide that follows it.
std::vector<Node> launcherAim();
// For "-Meshes".
Node landingPreview();
// Roots of the level: the aim itself with its lines, marks and sparkles.
std::vector<Node> aimRoots();
// For "Canvas".
Node boosterOverlay();

// Templates.
Node guideDot();
Node swapHint();
