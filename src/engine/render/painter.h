#pragma once

#include <array>
#include <span>

#include "engine/render/picture.h"

namespace engine {

// A point on the screen, in pixels from the bottom left, and the point of the picture that is shown there.
struct Corner {
  Vec2 position;
  Vec2 source;
};

// The whole of a picture: (0, 0) is its bottom left corner.
inline constexpr Rect kWholePicture{Vec2{0}, Vec2{1}};

// The extent of a drawable that may paint anywhere.
inline constexpr Rect kBoundless{Vec2{-1e6f}, Vec2{1e6f}};

// What a drawable paints with. The renderer sets the fields before each one.
class Painter {
 public:
  virtual ~Painter() = default;

  Affine localToScreen;
  Affine worldToScreen;
  Color tint;
  bool additive = false;
  float sharpness = 1;  // window pixels per screen pixel

  // A fan of triangles around the first corner. Without a picture it is plain.
  virtual void polygon(const Picture& picture, std::span<const Corner> corners, Color color) = 0;

  void quad(const Picture& picture, const Affine& toScreen, const Rect& area, const Rect& source, Color color) {
    const std::array<Corner, 4> corners{{{toScreen.point(area.min), source.min},
        {toScreen.point({area.max.x, area.min.y}), {source.max.x, source.min.y}},
        {toScreen.point(area.max), source.max},
        {toScreen.point({area.min.x, area.max.y}), {source.min.x, source.max.y}}}};
    polygon(picture, corners, color);
  }

  void quad(const Picture& picture, const Rect& area, const Rect& source = kWholePicture) {
    quad(picture, localToScreen, area, source, tint);
  }
};

}  // namespace engine
