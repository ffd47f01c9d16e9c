#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/render/picture.h"

namespace engine {

class Painter;

// Design pixels in one world unit: a view 13.6 units high shows art at its own size.
inline constexpr float kPixelsPerUnit = 1280 / 13.6f;

// Anything that is seen. Hide it with enabled(false).
// Below a Canvas it is drawn by that canvas, in sibling order. Elsewhere (and a Sprite always) it is drawn by each
// camera that sees its object's layer, by sorting layer, then sorting order, then place in the tree.
class Drawable : public Component {
 public:
  Color color;
  int sortingLayer = 0;
  int sortingOrder = 0;
  bool additive = false;    // adds light instead of covering
  bool takesInput = false;  // the pointer hits its object's rectangle, and nothing behind it

  virtual void paint(Painter& painter) const = 0;
  // In local units, for skipping what is out of view.
  virtual Rect extent() const { return object().rect(); }
  virtual bool followsCanvas() const { return true; }
};

// A picture in the world, at kPixelsPerUnit, hung from the picture's pivot.
class Sprite final : public Drawable {
 public:
  Picture picture;

  Rect bounds() const { return object().toWorld().bounds(extent()); }

  void paint(Painter& painter) const override;
  Rect extent() const override;
  bool followsCanvas() const override { return false; }
};

// A ribbon through points of the world. Its picture is stretched along each segment.
class Polyline final : public Drawable {
 public:
  std::vector<Vec2> points;
  float width = 0.1f;
  Picture picture;

  void paint(Painter& painter) const override;
  Rect extent() const override;
};

}  // namespace engine
