/*
 * Turns sprites and polylines into quads for the painter.
 */
#include "engine/render/drawable.h"

#include "engine/render/painter.h"

namespace engine {

Rect Sprite::extent() const {
  if (!picture) return {};
  // A picture 1280 pixels wide spans 13.6 units; with its pivot at 0.5 it reaches from -6.8 to
  // 6.8.
  const Vec2 size = picture->size / kPixelsPerUnit;
  return {-picture->pivot * size, (Vec2{1} - picture->pivot) * size};
}

void Sprite::paint(Painter& painter) const {
  if (picture) painter.quad(picture, extent());
}

Rect Polyline::extent() const { return kBoundless; }

void Polyline::paint(Painter& painter) const {
  // Fewer than two points paint nothing.
  for (std::size_t index = 1; index < points.size(); ++index) {
    const Vec2 along = points[index] - points[index - 1];
    // Maps x from 0 to 1 along the segment and y from -0.5 to 0.5 across it, so the points lie on
    // the ribbon's centre line. They are in world units, so the object's own transform plays no
    // part.
    const Affine segment{along, unit({-along.y, along.x}) * width, points[index - 1]};
    painter.quad(picture, painter.worldToScreen * segment, {{0, -0.5f}, {1, 0.5f}}, kWholePicture, painter.tint);
  }
}

}  // namespace engine
