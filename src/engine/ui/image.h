#pragma once

#include "engine/render/drawable.h"

namespace engine {

// A picture that fills its object's rectangle; one with a border is nine-sliced. Without a picture it is a plain
// rectangle of its colour, which when transparent makes an invisible touch area.
class Image : public Drawable {
 public:
  Picture picture;
  bool keepAspect = false;  // fits inside the rectangle instead of stretching
  bool round = false;       // cut to the ellipse inside the rectangle, for portraits
  float fill = 1;           // the share that is shown: from the left, or clockwise from the top when round

  // Gives the object the picture's own size.
  void useNativeSize();

  void paint(Painter& painter) const override;
};

}  // namespace engine
