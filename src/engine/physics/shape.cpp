/*
 * Answers geometric questions about shapes, with its own arithmetic for distances and Box2D for
 * box against box and for rays. The Box2D shapes are built around the origin for the length of a
 * call, and transformOf() puts them in place. Nothing is kept between calls.
 */
#include "engine/physics/shape.h"

#include <box2d/box2d.h>

namespace engine {
namespace {

constexpr float kSmallest = 1e-4f;

b2Transform transformOf(const Shape& shape) {
  b2Transform transform;
  transform.p = {shape.centre.x, shape.centre.y};
  transform.q.c = shape.axis.x;
  transform.q.s = shape.axis.y;
  return transform;
}

b2PolygonShape boxOf(const Shape& shape) {
  b2PolygonShape box;
  box.SetAsBox(shape.halfSize.x, shape.halfSize.y);
  // Without Box2D's skin, two boxes a small gap apart do not count as overlapping.
  box.m_radius = 0;
  return box;
}

b2CircleShape circleOf(const Shape& shape) {
  b2CircleShape circle;
  circle.m_radius = shape.halfSize.x;
  return circle;
}

}  // namespace

bool Shape::vanished() const {
  // Written as a negation so that a NaN half size, for which the comparison is false, counts as
  // vanished.
  return !(halfSize.x > kSmallest && halfSize.y > kSmallest && std::isfinite(centre.x + centre.y));
}

Rect Shape::bounds() const {
  if (vanished()) return {Vec2{INFINITY}, Vec2{-INFINITY}};
  if (round) return {centre - halfSize, centre + halfSize};
  return Affine{axis, {-axis.y, axis.x}, centre}.bounds({-halfSize, halfSize});
}

float Shape::distanceTo(Vec2 point) const {
  const Vec2 offset = point - centre;
  if (round) return std::max(glm::length(offset) - halfSize.x, 0.0f);
  const Vec2 local{glm::dot(offset, axis), glm::dot(offset, Vec2{-axis.y, axis.x})};
  // A point 5 right and 5 up of a box of half size 2 by 1 exceeds it by 3 and 4, which makes 5.
  return glm::length(glm::max(glm::abs(local) - halfSize, Vec2{0}));
}

bool Shape::overlaps(const Shape& other) const {
  if (round) return other.distanceTo(centre) <= halfSize.x;
  if (other.round) return other.overlaps(*this);
  const b2PolygonShape a = boxOf(*this);
  const b2PolygonShape b = boxOf(other);
  return b2TestOverlap(&a, 0, &b, 0, transformOf(*this), transformOf(other));
}

std::optional<Shape::Hit> Shape::cast(Vec2 from, Vec2 to) const {
  // Box2D reports no hit for a ray that starts inside, so that case is answered here, with the
  // normal facing back along the ray.
  if (distanceTo(from) <= kSmallest) return Hit{0, unit(from - to)};
  const b2RayCastInput ray{{from.x, from.y}, {to.x, to.y}, 1};
  b2RayCastOutput hit{};
  const b2Transform transform = transformOf(*this);
  if (!(round ? circleOf(*this).RayCast(&hit, ray, transform, 0) : boxOf(*this).RayCast(&hit, ray, transform, 0)))
    return std::nullopt;
  return Hit{hit.fraction, {hit.normal.x, hit.normal.y}};
}

}  // namespace engine
