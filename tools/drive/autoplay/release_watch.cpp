#include "drive/autoplay/release_watch.h"

#include "aiming/aim.h"
#include "board/landing_cells.h"
#include "drive/level_access.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "play/ball.h"
#include "play/running_level.h"

namespace autoplay {
namespace {

// The ghost bubble stands in the predicted cell while the pointer is high enough to shoot. Below that the prediction
// of an earlier aim stays behind, unseen. A finger on a button or a panel aims at nothing: a panel covers the aim, and
// a release there belongs to what it is on.
bool aimShowsACell() {
  const Ref<Object> ghost = DrawLine::GetDraswLine()->GetPrefabPoint();
  return GameBallPositionData::Instance().GetmNextBall && ghost && ghost->activeInTree() && !input::overInterface();
}

}  // namespace

bool ReleaseWatch::look() {
  // A release over a button or a panel belongs to it, as the game hands it over.
  const bool refused =
      input::released() && !input::overInterface() && pressedReady_ && aimedWith_ && !aimedWith_->get<ball>()->HadShoot;
  if (refused) {
    const Vec2 point = Camera::main()->screenToWorld(input::position());
    logInfo(
        "release watch {:.2f}: a release at {:.2f} {:.2f} shot nothing, though the level was ready at the press "
        "and the aim showed a cell",
        gameTime(), point.x, point.y);
  }
  if (input::pressed()) pressedReady_ = wasReady_;
  wasReady_ = shotWouldBeAccepted();
  aimedWith_ = levelRuns() && aimShowsACell() ? play::launcherBubble() : Ref<Object>{};
  return refused;
}

}  // namespace autoplay
