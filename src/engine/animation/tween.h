#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/object.h"

namespace engine {

class Drawable;
class Group;
struct TweenRun;

// Names a running tween: tween::scale(panel, 1, 0.3f).ease(Ease::OutBack).then(...). Dropping it stops nothing.
// A tween reads its start value when its delay is over, runs on an inactive object too, and ends silently with its
// target. A newer tween takes its property over; the older one still completes on time.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenRun> run) : run_(std::move(run)) {}

  Tween ease(Ease ease) const;       // Ease::OutQuad unless set
  Tween delay(float seconds) const;  // adds to any earlier delay
  Tween loops(int count, bool backAndForth = false) const;
  Tween then(Action action) const;  // may be called more than once

  bool running() const;
  void stop() const;  // without completing
  float totalSeconds() const;

 private:
  std::weak_ptr<TweenRun> run_;
};

namespace tween {

Tween move(Ref<Object> target, Vec2 to, float seconds);
Tween moveX(Ref<Object> target, float to, float seconds);
Tween moveY(Ref<Object> target, float to, float seconds);
Tween moveLocal(Ref<Object> target, Vec2 to, float seconds);
Tween moveLocalX(Ref<Object> target, float to, float seconds);
Tween moveLocalY(Ref<Object> target, float to, float seconds);
Tween moveAnchored(Ref<Object> target, Vec2 to, float seconds);
// Along a Catmull-Rom curve from where the object is through the points, at an even pace.
Tween path(Ref<Object> target, std::vector<Vec2> worldPoints, float seconds);
Tween pathLocal(Ref<Object> target, std::vector<Vec2> localPoints, float seconds);

Tween scale(Ref<Object> target, Vec2 to, float seconds);
Tween scale(Ref<Object> target, float to, float seconds);
// To that local angle exactly: from 0 to 720 is two full turns.
Tween rotate(Ref<Object> target, float degrees, float seconds);

// Swings out by the amount and dies down to where it began.
Tween punchScale(Ref<Object> target, Vec2 amount, float seconds, int swings = 3);

Tween fade(Ref<Drawable> target, float alpha, float seconds);
Tween fade(Ref<Group> target, float opacity, float seconds);
Tween color(Ref<Drawable> target, Color to, float seconds);

// Anything else. It ends with its owner.
Tween value(const Entity& owner, float from, float to, float seconds, std::function<void(float)> apply);

// Stops every tween of that object or component, without completing them.
void stopAll(const Entity& target);

// Puts tweens one after another: Sequence(*this).append(tween::move(...)).join(tween::fade(...)).call(...).
class Sequence {
 public:
  explicit Sequence(const Entity& owner) : owner_(&owner) {}

  Sequence& append(const Tween& next);
  Sequence& join(const Tween& alongside);  // starts with the one appended last
  Sequence& wait(float seconds);
  Sequence& call(Action action);

 private:
  const Entity* owner_;
  std::vector<Tween> parts_;
  float lastStart_ = 0;
  float end_ = 0;
};

}  // namespace tween
}  // namespace engine
