/*
 * On a landing, PlayHitAnim makes the bubbles around this one start a wobble, then takes in the
 * bubble itself. Each wobble is a routine that slides the bubble away from a point and back to its
 * rest place. The shared table lists the bubbles already taken in, so none enters it twice, and it
 * also caps how many join.
 */
#include "board/game_constants.h"
#include "common/layers.h"
#include "engine/physics/physics.h"
#include "play/ball.h"
#include "play/running_level.h"

namespace {

constexpr float kReach = 2;
constexpr size_t kMostWobbling = 50;
constexpr float kNeighbourPush = 0.15f;
constexpr float kTravelPerForce = 0.1f;
constexpr float kPacePerForce = 5;

}  // namespace

// The bubbles around a landing give way and spring back, the nearest the most.
void ball::PlayHitAnim(Vec2 landing, WobbleTable& table) {
  const std::vector<Ref<Collider>> near = physics::overlapCircle(object().position(), kReach, layerMask(layer::kBall));
  for (const Ref<Collider>& collider : near) {
    Object& bubble = collider->object();
    if (&bubble == &object() || table.contains(bubble) || table.size() >= kMostWobbling) continue;
    bubble.get<ball>()->PlayHitAnimCorStart(landing, kNeighbourPush, table);
  }
  if (!near.empty() && !table.contains(object())) PlayHitAnimCorStart(near.front()->object().position(), 0, table);
}

void ball::PlayHitAnimCorStart(Vec2 from, float force, WobbleTable& table) {
  if (std::exchange(animStarted, true)) return;
  table.insert(object());
  if (object().tag() != BallString::BallTagString_centerball) startRoutine(PlayHitAnimCor(from, force));
}

Routine ball::PlayHitAnimCor(Vec2 from, float force) {
  co_await nextPhysicsStep();
  const Vec2 away = object().position() - from;
  // With no offset there is no direction to push in, and the division below would be by zero.
  if (object().parent() && away != Vec2(0)) {
    // Nearness adds to the push: a neighbour 1 unit off gets 0.15 + 1 = 1.15 and moves 0.115 in
    // about 0.17 s, one 2 units off gets 0.65 and moves 0.065 in about 0.31 s.
    force += 1 / glm::length(away);
    // The offset is in world space while slide() works on local positions, so it is first turned
    // into the parent's frame.
    const Vec2 direction = unit(object().parent()->toWorld().inverse().vector(away));
    const Vec2 rest = object().localPosition();
    const float duration = 1 / (force * kPacePerForce);
    co_await slide(rest + direction * force * kTravelPerForce, duration);
    co_await slide(rest, duration);
  }
  animStarted = false;
}

// It stops where it is when the bubble leaves the field.
Routine ball::slide(Vec2 to, float duration) {
  const Vec2 from = object().localPosition();
  for (float elapsed = 0; elapsed < duration;) {
    co_await endOfFrame();
    if (object().parent() != play::turn().Balls) co_return;
    elapsed += kTickSeconds;
    object().localPosition(glm::mix(from, to, std::min(elapsed / duration, 1.0f)));
  }
}
