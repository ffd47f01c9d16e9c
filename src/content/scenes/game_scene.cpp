#include "board/level_status.h"
#include "common/layers.h"
#include "content/aiming/pieces.h"
#include "content/board/pieces.h"
#include "content/scenes/scenes.h"
#include "content/specials/pieces.h"
#include "engine/build/pieces.h"

namespace {

// Launcher, walls and cups. The two launcher bubbles become its last children.
Node stage() {
  // clang-format off
  return node("MainCameraObject",
      node("Background",
          node("BG")),
      launcherAim(),
      sideWalls());
  // clang-format on
}

// Behind the world's sprites.
Node backCanvas() {
  // clang-format off
  return enteringCanvas("Canvas_out", cameras::kOut, sorting::kWorld)
      .add(boosterBackdrop());
  // clang-format on
}

Node hudCanvas() {
  // clang-format off
  return enteringCanvas("Canvas", cameras::kWorld, sorting::kHud)
      .add(comboText())
      .add(boosterOverlay())
      .add(goalBannerStep())
      .add(levelClearedFlash());
  // clang-format on
}

}  // namespace

// Things start in this order: the status holder must precede the turn controller, and that the level builder.
std::vector<Node> gameScene() {
  pairLevelLayers();
  std::vector<Node> scene;
  scene.push_back(node("GamePlay").with<GamePlay>());
  scene.push_back(mainLevelCamera());
  for (Node& camera : otherLevelCameras()) scene.push_back(std::move(camera));
  scene.push_back(levelBuilder());
  scene.push_back(field().add(landingPreview()));
  scene.push_back(node("StartFallMesh"));
  scene.push_back(stage());
  scene.push_back(aimDisplay());
  scene.push_back(beePlaces());
  scene.push_back(spareHitGlows());
  scene.push_back(comboDisplay());
  scene.push_back(backCanvas());
  scene.push_back(hudCanvas());
  scene.push_back(canvas("CanvasScore", cameras::kScore));
  return scene;
}
