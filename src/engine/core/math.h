#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace engine {

// The world is flat and y points up. Angles are in degrees, anticlockwise. For lengths and blends use GLM.
using Vec2 = glm::vec2;

inline Vec2 directionOf(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }
inline float angleOf(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

// Like glm::normalize, but a zero vector stays zero.
inline Vec2 unit(Vec2 v) { return v == Vec2{0} ? v : glm::normalize(v); }

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) * 0.5f; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool overlaps(const Rect& o) const {
    return min.y <= o.max.y && max.y >= o.min.y && min.x <= o.max.x && max.x >= o.min.x;
  }
  Rect intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
};

// Scales, turns and moves points from one space into another.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0};

  Vec2 vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 point(Vec2 p) const { return origin + vector(p); }
  Affine operator*(const Affine& inner) const {
    return {vector(inner.xAxis), vector(inner.yAxis), point(inner.origin)};
  }

  // A space squashed flat has no inverse; everything then maps to its origin.
  Affine inverse() const;
  Rect bounds(const Rect& local) const;
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
  return {float(hex >> 16 & 0xff) / 255, float(hex >> 8 & 0xff) / 255, float(hex & 0xff) / 255, alpha};
}

constexpr Color mix(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
      from.a + (to.a - from.a) * t};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{1, 1, 1, 0};

}  // namespace engine
