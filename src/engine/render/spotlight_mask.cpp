/*
 * Paints the darkness around the spotlights into the alpha of a white bitmap, one pixel for 4 by 4
 * of the screen, and keeps the result until the circles change.
 */
#include "engine/render/spotlight_mask.h"

#include "engine/input/input.h"

namespace engine {

const Picture& SpotlightMask::pictureFor(const Spotlights& lights) {
  constexpr float kScreenPixelsPerPixel = 4;
  if (picture_ && circles_ == lights.circles) return picture_;
  circles_ = lights.circles;

  const glm::ivec2 size = screen::size() / kScreenPixelsPerPixel;
  Bitmap mask{size.x, size.y};
  // Starts at the largest y, because the bitmap's first row is the top.
  for (int y = size.y - 1; y >= 0; --y) {
    for (int x = 0; x < size.x; ++x) {
      const Vec2 point = (Vec2(x, y) + 0.5f) * kScreenPixelsPerPixel;
      float dark = 1;
      // Each factor runs from 0 inside a circle to 1 outside, so overlapping soft edges brighten
      // each other: 0.5 and 0.5 leave 0.25.
      for (const auto& [centre, radius] : circles_)
        dark *= glm::smoothstep(radius - lights.softness, radius, glm::distance(point, centre));
      mask.bytes.insert(mask.bytes.end(), {255, 255, 255, std::uint8_t(dark * 255)});
    }
  }
  return picture_ = pictureOf(std::move(mask));
}

}  // namespace engine
