/*
 * Assembles the level scene as a flat list of root nodes, whose order is the order in which they
 * start. The helpers above the list group pieces that share a parent or a canvas: the stage with
 * launcher and cups, the canvas behind the sprites and the HUD canvas. Moving an entry changes
 * what later entries can rely on.
 */
#include "board/level_status.h"
#include "common/audio_enum.h"
#include "common/layers.h"
#include "content/aiming/pieces.h"
#include "content/board/pieces.h"
#include "content/play/pieces.h"
#include "content/progress/level_hud.h"
#include "content/scenes/scenes.h"
#include "content/services/bear.h"
#include "content/shell/sound_bank.h"
#include "content/specials/pieces.h"
#include "engine/build/pieces.h"
#include "progress/player_store.h"

namespace {

// Launcher, walls and cups. The two launcher bubbles become its last children.
Node stage() {
  return node("MainCameraObject", node("Background", node("BG"), launcherStand(), boosterSkies()), sideWalls(),
      launcherAim(), launcher(), cups());
}

// Behind the world's sprites.
Node backCanvas() {
  return fadingIn(canvas("Canvas_out", cameras::kOut)).add(boosterBackdrop(), peopleParent(), cupBanners());
}

// withLevelHud fills the canvas first, so these four come after the children it adds.
Node hudCanvas() {
  return withLevelHud(canvas("Canvas", cameras::kWorld, 0, sorting::kHud))
      .add(comboText(), boosterOverlay(), goalBannerStep(), levelClearedFlash());
}

}  // namespace

// Things start in this order: the status holder must precede the turn controller, and that the level builder.
std::vector<Node> gameScene() {
  // Called before the first node is built, so the layer pairs are in place for everything below.
  pairLevelLayers();
  std::vector<Node> scene;
  scene.push_back(soundBank());
  scene.push_back(music("Music (1)", AudioEnum::gameBGM));
  scene.push_back(node("InitScript").with<InitScript>());
  scene.push_back(node("GamePlay").with<GamePlay>());
  scene.push_back(withTurnController(mainLevelCamera()));
  // The returned vector lives until the loop ends, so its cameras can be moved out instead of
  // copied.
  for (Node& camera : otherLevelCameras()) scene.push_back(std::move(camera));
  scene.push_back(levelBuilder());
  // As a child of the field, the landing preview is placed in the field's own coordinates.
  scene.push_back(field().add(landingPreview()));
  scene.push_back(node("StartFallMesh"));
  scene.push_back(stage());
  scene.push_back(aimDisplay());
  scene.push_back(beePlaces());
  scene.push_back(spareHitGlows());
  scene.push_back(comboDisplay());
  scene.push_back(rainbowBurst());
  scene.push_back(goalBannerStand());
  scene.push_back(backCanvas());
  scene.push_back(cupShade());
  scene.push_back(canvas("CanvasMoves", cameras::kWorld, -1, sorting::kHud).add(movesLabel()));
  scene.push_back(hudCanvas());
  scene.push_back(canvas("CanvasScore", cameras::kScore));
  return scene;
}
