#pragma once

#include <optional>

#include "common/layers.h"
#include "common/prelude.h"
#include "engine/physics/physics.h"

// What the aim, the arrow and the guide all need to know.
namespace aim {

// All that can stop or turn a shot.
inline constexpr LayerMask kObstacles = layerMask(layer::kBall, layer::kBorder);
inline constexpr float kReach = 200;

Vec2 pointer();
// The level is paused, bubbles are popping, the wheel's finale has begun, or the launcher's bubbles are changing
// places: no release would fire, so no aim is shown.
bool suspended();
Ref<Object> launcherBubble();
// Read off its picture; nothing while the launcher is empty.
std::optional<Color> launcherColor();

}  // namespace aim
