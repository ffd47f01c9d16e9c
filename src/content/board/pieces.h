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
// A canvas that stays hidden until the level's opening lets it in.
Node enteringCanvas(std::string name, std::string cameraName, int sortingLayer);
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
