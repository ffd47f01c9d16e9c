/*
 * Holds the longer calculations of Affine.
 */
#include "engine/core/math.h"

namespace engine {

Affine Affine::inverse() const {
  const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
  if (std::abs(determinant) < 1e-20f) return {Vec2{0}, Vec2{0}, Vec2{0}};
  Affine result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
  // Chosen so that the original origin maps back to zero.
  result.origin = -result.vector(origin);
  return result;
}

Rect Affine::bounds(const Rect& local) const {
  const Vec2 size = local.size();
  // Absolute axes give the extent after turning: 2 by 4 turned by 90 degrees becomes 4 by 2.
  return Rect::around(point(local.centre()), glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y);
}

}  // namespace engine
