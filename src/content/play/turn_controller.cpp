/*
 * Gives the camera's node its sound source and mainscript, and wires the script to scene objects
 * by name, so those names must match their builders.
 */
#include "content/play/effects.h"
#include "content/play/pieces.h"
#include "engine/audio/sound.h"
#include "play/mainscript.h"

Node withTurnController(Node mainCamera) {
  return mainCamera.with<SoundSource>().with<mainscript>([](mainscript& turn) {
    turn.boxCatapult = findObject("boxCatapult");
    turn.boxSecond = findObject("boxSecond");
    turn.TopBorder = findObject("TopBorder");
    turn.Balls = findObject("-Meshes/-Ball");
    turn.popupScore = kScorePopupTemplate;
    turn.HitMaterial = {Surface{.bounce = 1, .friction = 0}, Surface{.bounce = 0.55f, .friction = 0}};
    turn.leftBorder = -3.05f;
    turn.rightBorder = 3.05f;
    // Well below the cups, which stand at y -5.35.
    turn.bottomBorder = -10;
    turn.topBorder = 5.9f;
  });
}
