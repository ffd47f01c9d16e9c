#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// Layers are numbered 0 to 31.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask layerMask(Layers... layers) {
  return ((LayerMask{1} << layers) | ... | 0);
}

// Of two surfaces that meet, the greater bounce counts, and the geometric mean of the frictions.
struct Surface {
  float bounce = 0;
  float friction = 0.4f;
};

// A shape that follows and scales with its object. Switch it with enabled().
class Collider : public Component {
 public:
  ~Collider() override;

  bool trigger() const { return trigger_; }
  void trigger(bool on);
  Vec2 offset() const { return offset_; }
  void offset(Vec2 value);
  const Surface& surface() const { return surface_; }
  void surface(const Surface& value);

  Rect bounds() const;  // in the world

 protected:
  explicit Collider(bool round) : round_(round) {}
  void halfSize(Vec2 value);
  Vec2 halfSize() const { return halfSize_; }

 private:
  friend class ColliderIndex;
  friend class Simulation;

  void onEnable() override;
  void onDisable() override;
  void onPlacementChanged() override;
  void changed();

  bool round_;
  bool trigger_ = false;
  bool stale_ = false;
  int indexedLayer_ = -1;
  int indexedSlot_ = -1;
  Vec2 halfSize_{0.5f};
  Vec2 offset_{0};
  Surface surface_;
};

class CircleCollider final : public Collider {
 public:
  CircleCollider() : Collider(true) {}

  float radius() const { return halfSize().x; }
  void radius(float value) { halfSize(Vec2{value}); }
};

class BoxCollider final : public Collider {
 public:
  BoxCollider() : Collider(false) {}

  Vec2 size() const { return halfSize() * 2.0f; }
  void size(Vec2 value) { halfSize(value * 0.5f); }
};

// Makes its object move under gravity and forces, with the colliders on that same object. It never turns it.
// Only an object with a body raises contacts. Writing the object's position moves the body and keeps its velocity.
class Body final : public Component {
 public:
  Vec2 velocity{0};
  float mass = 1;
  float gravityScale = 1;
  bool kinematic = false;  // moves by its velocity alone

  // Acts for the next step.
  void addForce(Vec2 force) { force_ += force; }

 private:
  friend class Simulation;

  void onEnable() override;

  Vec2 force_{0};
};

struct CastHit {
  Ref<Collider> collider;
  Ref<Object> object;
  Vec2 point;
  Vec2 normal;
  float distance;
};

namespace physics {

enum class Pairing { Off, TriggerOnly, Solid };

// Every pair of layers starts off. In a solid pair, a collider that is a trigger still only reports.
void pairLayers(int a, int b, Pairing pairing);

// Queries see triggers, and every change made before the call.
// The colliders that the circle touches, oldest first.
std::vector<Ref<Collider>> overlapCircle(Vec2 centre, float radius, LayerMask layers = kAllLayers);
// The colliders on the segment, nearest first; one that it starts in or on comes at distance 0.
std::vector<CastHit> castLine(Vec2 from, Vec2 to, LayerMask layers = kAllLayers);

}  // namespace physics
}  // namespace engine
