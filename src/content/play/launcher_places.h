#pragma once

#include "engine/core/math.h"

// Where the two launcher bubbles rest, in the world.
inline constexpr engine::Vec2 kLauncherSlot{0, -3};
inline constexpr engine::Vec2 kNextSlot{1.3f, -3.8f};
