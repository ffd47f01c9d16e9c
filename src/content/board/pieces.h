#pragma once

#include <vector>

#include "engine/build/node.h"

#include "common/prelude.h"

inline constexpr const char* kBubbleTemplate = "Prefabs/ball";
inline constexpr const char* kCellTemplate = "Prefabs/box";
inline constexpr const char* kBeeTemplate = "Prefabs/bug";

// The frame of the "game" scene.
Node mainLevelCamera();
std::vector<Node> otherLevelCameras();
Node levelBuilder();
Node field();
std::vector<Node> sideWalls();
// Keeps a canvas hidden until the level's opening enables its clip.
Node fadingIn(Node canvas);
Node boosterBackdrop();
Node goalBannerStep();
Node levelClearedFlash();
// Says which layers of a level touch.
void pairLevelLayers();

// Templates.
Node bubble();
Node cell();
Node background(int type);
Node levelClearedBanner();
