#pragma once

#include "engine/core/math.h"

// The sizes that colliders take in the course of a shot. Neighbouring cells are 0.67 apart.
namespace play {

inline constexpr float kRadiusDuringShot = 0.1f;
inline constexpr float kRadiusAtRest = 0.34f;      // neighbours just touch
inline constexpr engine::Vec2 kSnappedBox{0.66f};  // reaches the ceiling from the top row
inline constexpr engine::Vec2 kStoppedBox{0.5f};
// In the field a bubble meets a shot with its circle, which shrinks while the shot flies; its box is a mere dot.
inline constexpr engine::Vec2 kFieldBox{0.01f};

}  // namespace play
