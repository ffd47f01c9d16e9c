#pragma once

#include <bit>

#include "engine/physics/physics.h"
#include "engine/physics/shape.h"

namespace engine {

// Every running collider with its shape in the world, layer by layer. Bounds lie side by side, so a scan of a full
// field takes a microsecond or two, and a scroll that moves them all has no tree to rebuild.
class ColliderIndex {
 public:
  static void markStale(Collider& collider);
  static void drop(Collider& collider);

  static Shape shapeOf(const Collider& collider);

  // Calls visit(collider, shape) for each collider on those layers whose bounds meet the area.
  template <class Visit>
  static void scan(const Rect& area, LayerMask mask, Visit visit) {
    refresh();
    for (; mask != 0; mask &= mask - 1) {
      const Layer& layer = layers()[std::countr_zero(mask)];
      for (std::size_t slot = 0, count = layer.bounds.size(); slot < count; ++slot) {
        if (layer.bounds[slot].overlaps(area)) visit(*layer.colliders[slot], layer.shapes[slot]);
      }
    }
  }

 private:
  struct Layer {
    std::vector<Rect> bounds;
    std::vector<Shape> shapes;
    std::vector<Collider*> colliders;
  };

  static std::array<Layer, 32>& layers();
  static void refresh();
};

namespace physics {

// The layers that this one meets at all, and those that it is solid with.
LayerMask pairedLayers(int layer);
LayerMask solidLayers(int layer);

}  // namespace physics
}  // namespace engine
