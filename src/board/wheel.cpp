/*
 * Swings the wheel after a shot: attaching sets a target rotation, and each frame closes a
 * fraction of what is left, so the turn slows towards its end.
 */
#include "board/wheel.h"

#include "board/upright_bubbles.h"
#include "play/mainscript.h"

namespace {

constexpr float kTurnPerDegreeOfBend = 0.25f;
constexpr float kAtRestDegrees = 0.1f;

}  // namespace

float wheelTurn(Vec2 launcher, Vec2 attachedAt, Vec2 pivot) {
  const float cosine = glm::dot(unit(launcher - attachedAt), unit(attachedAt - pivot));
  // A head-on hit gives 0 degrees, a right angle 90 * 0.25 = 22.5. The clamp catches a cosine
  // rounded past 1, where acos yields no number.
  const float turn = kTurnPerDegreeOfBend * glm::degrees(std::acos(glm::clamp(cosine, -1.0f, 1.0f)));
  return attachedAt.x > pivot.x ? -turn : turn;
}

void LockLevelRounded::Rotate(Vec2 /*aimTarget*/, Vec2 attachedAt) {
  angle = wheelTurn(mainscript::Instance->boxCatapult->position(), attachedAt, object().position());
  newRot = object().localRotation() - angle;
}

void LockLevelRounded::onFrame() {
  const float left = newRot - object().localRotation();
  if (std::abs(left) < kAtRestDegrees) return;
  object().localRotation(object().localRotation() + left * kTickSeconds);
  BallAutoCorrect::Notif();
}
