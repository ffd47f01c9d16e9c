#pragma once

#include "engine/core/math.h"

// The sizes that colliders take in the course of a shot. Neighbouring cells are 0.67 apart.
namespace play {

inline constexpr float kRadiusDuringShot = 0.1f;
inline constexpr float kRadiusAtRest = 0.34f;      // neighbours just touch
inline constexpr engine::Vec2 kSnappedBox{0.66f};  // reaches the ceiling from the top row
inline constexpr engine::Vec2 kStoppedBox{0.5f};

}  // namespace play
