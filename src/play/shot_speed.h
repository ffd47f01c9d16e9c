#pragma once

#include "engine/core/math.h"

// A shot flies briskly however it was pushed, and never so flat that it takes ages to climb.
inline engine::Vec2 governedVelocity(engine::Vec2 velocity) {
  constexpr float kSlowest = 15;
  constexpr float kFastest = 20;
  constexpr float kTooFlatClimb = 1.5f;
  constexpr float kRaisedClimb = 1.7f;

  const float speed = glm::length(velocity);
  if (speed > 0) velocity *= std::clamp(speed, kSlowest, kFastest) / speed;
  if (velocity.y > 0 && velocity.y < kTooFlatClimb) velocity.y = kRaisedClimb;
  return velocity;
}
