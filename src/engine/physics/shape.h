#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

// A collider as it lies in the world: a circle, or a box turned to `axis`.
struct Shape {
  bool round = true;
  Vec2 centre{0};
  Vec2 halfSize{0};
  Vec2 axis{1, 0};

  struct Hit {
    float fraction;
    Vec2 normal;
  };

  // One scaled down to nothing touches nothing.
  bool vanished() const;
  Rect bounds() const;
  float distanceTo(Vec2 point) const;  // 0 inside
  bool overlaps(const Shape& other) const;
  std::optional<Hit> cast(Vec2 from, Vec2 to) const;

  bool operator==(const Shape&) const = default;
};

}  // namespace engine
