#pragma once

#include <memory>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/shape.h"

namespace engine {

// The rigid-body world. It holds only what pushes or is pushed: the bodies, and the solid colliders on layers that
// are solid with some other. Before each step it is told what exists; what it is not told of again is dropped.
class Solver {
 public:
  struct Touch {
    Ref<Object> a;
    Ref<Object> b;
    Vec2 point;
  };

  Solver();
  ~Solver();

  void keepBody(Body& body, Vec2 force);
  void keepCollider(Collider& collider, const Shape& shape);  // after its object's body

  // Moves the bodies' objects, and tells which solid colliders met or rest on each other.
  const std::vector<Touch>& step();

 private:
  struct World;

  std::unique_ptr<World> world_;
};

}  // namespace engine
