// One physics step: what touches what, the solver's move, and telling the objects.

#include <map>

#include "engine/core/lifecycle.h"
#include "engine/core/steps.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/solver.h"

namespace engine {

// Owns the list of bodies, the solver and the memory of which objects are in touch. A body joins
// when it is enabled and leaves at the start of a later step once it is gone or no longer runs.
// Pairs are remembered by object rather than by collider, so two objects that meet with several
// colliders give one contact.
class Simulation {
 public:
  static Simulation& instance() {
    static Simulation simulation;
    return simulation;
  }

  void add(Body& body) {
    // A body switched off and on between two steps is still in the list.
    if (std::ranges::find(bodies_, Ref(body)) == bodies_.end()) bodies_.emplace_back(body);
  }

  void step() {
    ++stepCount_;
    std::erase_if(bodies_, [](const Ref<Body>& body) { return !body || !body->running(); });

    // Whatever the game moved or resized since the last step is heard of before the solver moves it on.
    dispatch(overlaps(), Stays::Skipped);

    // Solver touches go in ahead of overlaps, so when a pair has both, the solid contact is the
    // one announced in this round.
    std::vector<Meeting> meetings;
    for (const Solver::Touch& touch : solve()) meetings.push_back({touch.a, {touch.b, true, touch.point}});
    for (const Meeting& overlap : overlaps()) meetings.push_back(overlap);
    dispatch(meetings, Stays::Announced);

    // A pair that the second dispatch did not confirm is forgotten, so its next meeting counts as
    // a beginning again.
    std::erase_if(touching_, [this](const auto& pair) { return pair.second.confirmedAt != stepCount_; });
  }

 private:
  enum class Stays { Skipped, Announced };

  struct Meeting {
    Ref<Object> object;
    Contact contact;
  };

  struct Touching {
    std::int64_t announcedAt = 0;
    std::int64_t confirmedAt = 0;
  };

  static bool simulated(const Ref<Body>& body) { return body && body->running() && !body->removing(); }

  template <class Visit>
  static void eachCollider(const Object& object, Visit visit) {
    for (const auto& component : object.components()) {
      const Component& held = *component;
      const std::type_info* type = &typeid(held);
      if (component->running() && (type == &typeid(CircleCollider) || type == &typeid(BoxCollider))) {
        visit(static_cast<Collider&>(*component));
      }
    }
  }

  static bool canTouch(const Ref<Object>& object) {
    bool any = false;
    if (object) eachCollider(*object, [&any](const Collider&) { any = true; });
    return any;
  }

  // What each body's colliders overlap without being pushed, nearest first.
  std::vector<Meeting> overlaps() const {
    std::vector<Meeting> found;
    for (const Ref<Body>& body : bodies_) {
      if (!simulated(body)) continue;
      Object& object = body->object();
      const LayerMask solidWith = physics::solidLayers(object.layer());
      // An index, since the list grows while the colliders are scanned; the sort below then covers
      // this body's part alone.
      const std::size_t first = found.size();
      eachCollider(object, [&](const Collider& own) {
        const Shape shape = ColliderIndex::shapeOf(own);
        ColliderIndex::scan(
            shape.bounds(), physics::pairedLayers(object.layer()), [&](Collider& other, const Shape& otherShape) {
              // A pair that the solver pushes apart is left to it, and reported from its touches.
              const bool pushes = !own.trigger() && !other.trigger() && solidWith & layerMask(other.object().layer());
              if (pushes || &other.object() == &object || !shape.overlaps(otherShape)) return;
              found.push_back({object, {other.object(), false, (shape.centre + otherShape.centre) * 0.5f}});
            });
      });
      std::ranges::sort(found.begin() + std::ptrdiff_t(first), found.end(), {}, [&](const Meeting& meeting) {
        return std::pair(glm::distance(meeting.contact.point, object.position()), meeting.contact.other->serial());
      });
    }
    return found;
  }

  const std::vector<Solver::Touch>& solve() {
    for (const Ref<Body>& body : bodies_) {
      // Bodies go first, since keepCollider() looks up the body of its object. Taking the force
      // clears it, so that it acts for one step.
      if (simulated(body)) solver_.keepBody(*body, std::exchange(body->force_, Vec2{0}));
    }
    LayerMask solidWithAny = 0;
    for (int layer = 0; layer < 32; ++layer) solidWithAny |= physics::solidLayers(layer);
    constexpr Rect kEverywhere{Vec2{-1e6f}, Vec2{1e6f}};
    ColliderIndex::scan(kEverywhere, solidWithAny, [this](Collider& collider, const Shape& shape) {
      if (!collider.trigger()) solver_.keepCollider(collider, shape);
    });
    return solver_.step();
  }

  void dispatch(const std::vector<Meeting>& meetings, Stays stays) {
    for (const auto& [object, contact] : meetings) {
      // Asked anew for each meeting, as an announcement before it may have removed or disabled one
      // of the two.
      if (!canTouch(object) || !canTouch(contact.other)) continue;
      // Ordered serials give one key for both directions: 9 meeting 4 and 4 meeting 9 are both (4,
      // 9).
      const auto [entry, began] = touching_.try_emplace(std::minmax({object->serial(), contact.other->serial()}));
      Touching& touching = entry->second;
      if (stays == Stays::Announced) touching.confirmedAt = stepCount_;
      // A pair that begins in step 7's first dispatch has announcedAt 7, so the second stays
      // silent. In step 8 the first skips it, and the second announces it as a stay.
      if (!began && (stays == Stays::Skipped || touching.announcedAt == stepCount_)) continue;
      touching.announcedAt = stepCount_;
      Lifecycle::announceContact(*object, contact, began);
      Lifecycle::announceContact(*contact.other, {object, contact.solid, contact.point}, began);
    }
  }

  Solver solver_;
  std::vector<Ref<Body>> bodies_;
  std::map<std::pair<std::uint64_t, std::uint64_t>, Touching> touching_;
  std::int64_t stepCount_ = 0;
};

void Body::onEnable() { Simulation::instance().add(*this); }

void steps::simulatePhysics() { Simulation::instance().step(); }

}  // namespace engine
