#pragma once

#include "engine/render/camera.h"
#include "engine/render/picture.h"

namespace engine {

// A small white picture of the screen with soft holes where the spotlights are; made again only when they move.
class SpotlightMask {
 public:
  const Picture& pictureFor(const Spotlights& lights);

 private:
  std::vector<Spotlights::Circle> circles_;
  Picture picture_;
};

}  // namespace engine
