/*
 * Keeps an index of colliders for each layer and brings it up to date lazily. A change puts the
 * collider in one shared list, and the next scan works that list off through refresh() before it
 * reads a bound, so many moves between two scans cost one recomputation. The bounds, shapes and
 * colliders of a layer share slot numbers and must grow and shrink together.
 */
#include "engine/physics/collider_index.h"

namespace engine {
namespace {

std::vector<Ref<Collider>> staleColliders;

}  // namespace

std::array<ColliderIndex::Layer, 32>& ColliderIndex::layers() {
  static std::array<Layer, 32> all;
  return all;
}

void ColliderIndex::markStale(Collider& collider) {
  if (!std::exchange(collider.stale_, true)) staleColliders.emplace_back(collider);
}

// The layer's last entry fills the gap: dropping slot 1 of 4 moves slot 3 there. Its new number is
// noted while it is still at the back.
void ColliderIndex::drop(Collider& collider) {
  if (collider.indexedLayer_ < 0) return;
  Layer& layer = layers()[std::exchange(collider.indexedLayer_, -1)];
  const int slot = collider.indexedSlot_;
  layer.colliders.back()->indexedSlot_ = slot;
  const auto moveLastHere = [slot](auto& list) {
    list[slot] = list.back();
    list.pop_back();
  };
  moveLastHere(layer.bounds);
  moveLastHere(layer.shapes);
  moveLastHere(layer.colliders);
}

Shape ColliderIndex::shapeOf(const Collider& collider) {
  const Affine& toWorld = collider.object().toWorld();
  const Vec2 scale{glm::length(toWorld.xAxis), glm::length(toWorld.yAxis)};
  const Vec2 centre = toWorld.point(collider.offset_);
  // A circle stays round under uneven scale: 0.5 scaled by 2 and 3 gives a radius of 1.5.
  if (collider.round_) return {true, centre, collider.halfSize_ * std::max(scale.x, scale.y)};
  return {false, centre, collider.halfSize_ * scale, scale.x > 0 ? toWorld.xAxis / scale.x : Vec2{1, 0}};
}

void ColliderIndex::refresh() {
  for (const Ref<Collider>& stale : staleColliders) {
    Collider* collider = stale.get();
    if (!collider) continue;
    collider->stale_ = false;
    if (!collider->running()) continue;

    const int number = collider->object().layer();
    Layer& layer = layers()[number];
    if (collider->indexedLayer_ != number) {
      drop(*collider);
      collider->indexedLayer_ = number;
      collider->indexedSlot_ = int(layer.colliders.size());
      layer.colliders.push_back(collider);
      layer.shapes.emplace_back();
      layer.bounds.emplace_back();
    }
    const Shape& shape = layer.shapes[collider->indexedSlot_] = shapeOf(*collider);
    layer.bounds[collider->indexedSlot_] = shape.bounds();
  }
  staleColliders.clear();
}

}  // namespace engine
