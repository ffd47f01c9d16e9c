/*
 * Makes tweens by handing TweenRun::start() a factory, which reads the start value when it is run
 * and returns the function that applies progress. Two-dimensional properties go through drive()
 * with an Access, while rotation, fades, colours and plain values build their own factories. A
 * Sequence lines tweens up by giving each a delay.
 */
#include "engine/animation/tween.h"

#include <numbers>

#include "engine/animation/tween_run.h"
#include "engine/render/drawable.h"
#include "engine/ui/canvas.h"

namespace engine::tween {
namespace {

using Apply = TweenRun::Apply;

// One of an object's two-dimensional properties.
struct Access {
  Vec2 (Object::*read)() const;
  void (Object::*write)(Vec2);
  unsigned property;
};

// World, local and anchored positions carry the same tag because they are views of one position.
constexpr Access kWorld{&Object::position, &Object::position, TweenRun::kPosition};
constexpr Access kLocal{&Object::localPosition, &Object::localPosition, TweenRun::kPosition};
constexpr Access kAnchored{&Object::anchoredPosition, &Object::anchoredPosition, TweenRun::kPosition};
constexpr Access kScale{&Object::scale, &Object::scale, TweenRun::kScale};

// `shape` gets the start value and gives the function from progress to value.
template <class Shape>
Tween drive(Object& object, Access access, float seconds, Shape shape) {
  // The object is captured by reference, so the function must not be applied once the object is
  // gone.
  return TweenRun::start(object, access.property, seconds, [&object, access, shape]() -> Apply {
    return [&object, access, valueAt = shape((object.*access.read)())](float t) { (object.*access.write)(valueAt(t)); };
  });
}

Tween straight(Object& object, Access access, Vec2 to, float seconds) {
  return drive(
      object, access, seconds, [to](Vec2 from) { return [from, to](float t) { return glm::mix(from, to, t); }; });
}

Tween alongAxis(Object& object, Access access, int axis, float to, float seconds) {
  // One axis gets its own tag in place of the one for the whole position.
  access.property = axis == 0 ? TweenRun::kX : TweenRun::kY;
  return drive(object, access, seconds, [&object, access, axis, to](Vec2 from) {
    return [&object, access, axis, to, from](float t) {
      // Read afresh at each step, so that the other axis keeps whatever something else gives it
      // meanwhile.
      Vec2 value = (object.*access.read)();
      value[axis] = std::lerp(from[axis], to, t);
      return value;
    };
  });
}

Tween punch(Object& object, Access access, Vec2 amount, float seconds, int swings) {
  // Counts half waves that die away: with 2 swings it is 0.75 at t = 0.25 and -0.25 at t = 0.75.
  // It is 0 at both ends, so the property returns to its start value.
  const auto swing = [swings](float t) { return std::sin(t * float(swings) * std::numbers::pi_v<float>) * (1 - t); };
  return drive(object, access, seconds, [=](Vec2 from) {
    // The swing has its own shape over time, which another ease would distort.
    return [=](float t) { return from + amount * swing(t); };
  }).ease(Ease::Linear);
}

// A Catmull-Rom curve as short straight pieces, which makes an even pace a matter of adding up lengths.
class Spline {
 public:
  // Needs at least one knot. distances_ holds the length of the way up to each point.
  explicit Spline(const std::vector<Vec2>& knots) : points_{knots.front()}, distances_{0} {
    constexpr int kPiecesPerSpan = 16;
    // The end knots are repeated outwards, since each span also needs the knot before and the knot
    // after it.
    const auto knot = [&](int index) { return knots[std::clamp(index, 0, int(knots.size()) - 1)]; };
    for (int span = 0; span + 1 < int(knots.size()); ++span) {
      const Vec2 a = knot(span - 1), b = knot(span), c = knot(span + 1), d = knot(span + 2);
      for (int piece = 1; piece <= kPiecesPerSpan; ++piece) {
        const float t = float(piece) / kPiecesPerSpan;
        // The last piece takes the knot itself, so that rounding cannot make the curve miss it.
        const Vec2 point =
            piece == kPiecesPerSpan
                ? c
                : b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
        distances_.push_back(distances_.back() + glm::distance(points_.back(), point));
        points_.push_back(point);
      }
    }
  }

  Vec2 operator()(float t) const {
    // Progress is measured in length: with spans of 100 and 300, t = 0.5 lies 200 along, which is
    // 100 into the second. Below 0 it stays at the start.
    const float distance = std::max(t, 0.0f) * distances_.back();
    const auto next = std::size_t(std::ranges::upper_bound(distances_, distance) - distances_.begin());
    // Reached at t = 1 and beyond, so an ease that overshoots stops at the last point. A lone knot
    // ends here too.
    if (next == points_.size()) return points_.back();
    // The search puts next strictly beyond the distance, so the divisor is above 0 even where
    // points coincide.
    return glm::mix(points_[next - 1], points_[next],
        (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]));
  }

 private:
  std::vector<Vec2> points_;
  std::vector<float> distances_;
};

Tween curved(Object& object, Access access, std::vector<Vec2> points, float seconds) {
  return drive(object, access, seconds, [points = std::move(points)](Vec2 from) {
    std::vector<Vec2> knots = points;
    // The path begins where the object stands; a first point equal to that is not doubled.
    if (knots.empty() || knots.front() != from) knots.insert(knots.begin(), from);
    return Spline(knots);
  });
}

Tween fadeField(const Entity& owner, float& field, float to, float seconds) {
  return TweenRun::start(owner, TweenRun::kAlpha, seconds, [&field, to]() -> Apply {
    // Clamped because an ease such as OutBack runs past its target. The field must belong to the
    // owner or live as long.
    return [&field, to, from = field](float t) { field = std::clamp(std::lerp(from, to, t), 0.0f, 1.0f); };
  });
}

}  // namespace

Tween move(Ref<Object> target, Vec2 to, float seconds) { return straight(*target, kWorld, to, seconds); }
Tween moveX(Ref<Object> target, float to, float seconds) { return alongAxis(*target, kWorld, 0, to, seconds); }
Tween moveY(Ref<Object> target, float to, float seconds) { return alongAxis(*target, kWorld, 1, to, seconds); }
Tween moveLocal(Ref<Object> target, Vec2 to, float seconds) { return straight(*target, kLocal, to, seconds); }
Tween moveLocalX(Ref<Object> target, float to, float seconds) { return alongAxis(*target, kLocal, 0, to, seconds); }
Tween moveLocalY(Ref<Object> target, float to, float seconds) { return alongAxis(*target, kLocal, 1, to, seconds); }
Tween moveAnchored(Ref<Object> target, Vec2 to, float seconds) { return straight(*target, kAnchored, to, seconds); }

Tween path(Ref<Object> target, std::vector<Vec2> worldPoints, float seconds) {
  return curved(*target, kWorld, std::move(worldPoints), seconds);
}

Tween pathLocal(Ref<Object> target, std::vector<Vec2> localPoints, float seconds) {
  return curved(*target, kLocal, std::move(localPoints), seconds);
}

Tween scale(Ref<Object> target, Vec2 to, float seconds) { return straight(*target, kScale, to, seconds); }
Tween scale(Ref<Object> target, float to, float seconds) { return scale(target, Vec2{to}, seconds); }

// Goes by plain numbers, not the shorter way round: from 350 to 10 it turns back through 180.
Tween rotate(Ref<Object> target, float degrees, float seconds) {
  return TweenRun::start(*target, TweenRun::kRotation, seconds, [target, degrees]() -> Apply {
    return [target, degrees, from = target->localRotation()](
               float t) { target->localRotation(std::lerp(from, degrees, t)); };
  });
}

Tween punchScale(Ref<Object> target, Vec2 amount, float seconds, int swings) {
  return punch(*target, kScale, amount, seconds, swings);
}

Tween fade(Ref<Drawable> target, float alpha, float seconds) {
  return fadeField(*target, target->color.a, alpha, seconds);
}
Tween fade(Ref<Group> target, float opacity, float seconds) {
  return fadeField(*target, target->opacity, opacity, seconds);
}

Tween color(Ref<Drawable> target, Color to, float seconds) {
  return TweenRun::start(*target, TweenRun::kAlpha, seconds, [target, to]() -> Apply {
    // Has the tag of the fades because a colour includes alpha. At t = 1 the exact colour is set,
    // free of rounding.
    return [target, to, from = target->color](float t) { target->color = t == 1 ? to : mix(from, to, t); };
  });
}

// Both ends are fixed at the call, as there is no property to read a start from.
Tween value(const Entity& owner, float from, float to, float seconds, std::function<void(float)> apply) {
  return TweenRun::start(
      owner, TweenRun::kNone, seconds, [=]() -> Apply { return [=](float t) { apply(std::lerp(from, to, t)); }; });
}

Sequence& Sequence::append(const Tween& next) {
  // Later join() calls start together with this part.
  lastStart_ = end_;
  return join(next);
}

Sequence& Sequence::join(const Tween& alongside) {
  parts_.push_back(alongside.delay(lastStart_));
  // The maximum, so that a shorter part alongside does not pull the end forward.
  end_ = std::max(end_, alongside.totalSeconds());
  return *this;
}

Sequence& Sequence::wait(float seconds) {
  // With end_ at 1, wait(0.5) moves it to 1.5; append() then starts at 1.5, but a join() straight
  // after the wait starts at 1.
  lastStart_ = end_;
  end_ += seconds;
  return *this;
}

Sequence& Sequence::call(Action action) {
  // A tween of no length that changes nothing carries the action, so it takes its place in time
  // like any other part.
  return append(value(*owner_, 0, 0, 0, [](float) {}).then(std::move(action)));
}

}  // namespace engine::tween
