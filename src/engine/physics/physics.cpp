/*
 * Passes changes of a collider's geometry to the index, holds the tables of which layers meet, and
 * answers the two queries. Both queries scan by bounds first, then test the exact shape, and sort
 * what they found. The layer tables do not limit them; those are for the physics step.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider_index.h"

namespace engine {

Collider::~Collider() { ColliderIndex::drop(*this); }

// Neither this nor surface() calls changed(): the index holds geometry alone, and the physics step
// reads both settings afresh.
void Collider::trigger(bool on) { trigger_ = on; }
void Collider::surface(const Surface& value) { surface_ = value; }

void Collider::offset(Vec2 value) {
  if (std::exchange(offset_, value) != value) changed();
}

void Collider::halfSize(Vec2 value) {
  if (std::exchange(halfSize_, value) != value) changed();
}

Rect Collider::bounds() const { return ColliderIndex::shapeOf(*this).bounds(); }

void Collider::onEnable() { changed(); }
void Collider::onDisable() { ColliderIndex::drop(*this); }
void Collider::onPlacementChanged() { changed(); }

void Collider::changed() {
  if (running()) ColliderIndex::markStale(*this);
}

namespace physics {
namespace {

std::array<LayerMask, 32> paired{};
std::array<LayerMask, 32> solid{};

void setBoth(std::array<LayerMask, 32>& table, int a, int b, bool on) {
  table.at(a) = on ? table.at(a) | layerMask(b) : table.at(a) & ~layerMask(b);
  table.at(b) = on ? table.at(b) | layerMask(a) : table.at(b) & ~layerMask(a);
}

}  // namespace

// Solid sets the bit in both tables, TriggerOnly in the first alone, so solid layers are a subset
// of paired ones. With 2, 5 and Solid, row 2 gets bit 5 and row 5 gets bit 2.
void pairLayers(int a, int b, Pairing pairing) {
  setBoth(paired, a, b, pairing != Pairing::Off);
  setBoth(solid, a, b, pairing == Pairing::Solid);
}

LayerMask pairedLayers(int layer) { return paired[layer]; }
LayerMask solidLayers(int layer) { return solid[layer]; }

std::vector<Ref<Collider>> overlapCircle(Vec2 centre, float radius, LayerMask layers) {
  std::vector<Ref<Collider>> found;
  ColliderIndex::scan(Rect::around(centre, Vec2{2 * radius}), layers, [&](Collider& collider, const Shape& shape) {
    if (shape.distanceTo(centre) <= radius) found.emplace_back(collider);
  });
  // Slots are reshuffled when a collider is dropped, so scan order says nothing about age.
  std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->serial(); });
  return found;
}

std::vector<CastHit> castLine(Vec2 from, Vec2 to, LayerMask layers) {
  constexpr Vec2 kMargin{1e-3f};
  const float length = glm::distance(from, to);
  const Vec2 along = unit(to - from);
  // Dotted with an offset from the start, this gives the distance from the endless line. The sum
  // of the half sizes covers the reach of a corner: 3 and 4 reach 5, and 7 is allowed.
  const Vec2 across{-along.y, along.x};

  std::vector<CastHit> hits;
  const Rect area{glm::min(from, to) - kMargin, glm::max(from, to) + kMargin};
  ColliderIndex::scan(area, layers, [&](Collider& collider, const Shape& shape) {
    // A long slanted line has most of the field in its bounds, and passes far from nearly all of it.
    if (std::abs(glm::dot(shape.centre - from, across)) > shape.halfSize.x + shape.halfSize.y) return;
    if (const auto hit = shape.cast(from, to)) {
      hits.push_back(
          {collider, collider.object(), glm::mix(from, to, hit->fraction), hit->normal, hit->fraction * length});
    }
  });
  std::ranges::sort(hits, {}, [](const CastHit& hit) { return std::pair(hit.distance, hit.collider->serial()); });
  return hits;
}

}  // namespace physics
}  // namespace engine
