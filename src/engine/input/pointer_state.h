#pragma once

#include "engine/core/math.h"

namespace engine::input {

struct PointerState {
  bool pressed = false;
  bool held = false;
  bool released = false;
  Vec2 position{0};
  Vec2 delta{0};
};

// The pointer as the interface sees it, whoever lays claim to it.
const PointerState& unclaimedPointer();

}  // namespace engine::input
