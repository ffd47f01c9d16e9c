/*
 * Moves a bubble along separate time curves for x and y, one frame at a time, while turning it.
 */
#include "play/goal_flight.h"

#include "engine/animation/curve.h"

namespace {

constexpr Vec2 kGoal{2.3f, 6};
constexpr float kDipDepth = 1;
constexpr float kDipTime = 0.2f;
constexpr float kArrivalTime = 0.5f;
constexpr float kFlightTime = 0.6f;

}  // namespace

Routine flyToGoal(Ref<Object> bubble, float degreesPerFrame) {
  const Vec2 start = bubble->position();
  const Curve x{{0, start.x}, {kArrivalTime, kGoal.x}};
  // From a height of 2 the bubble sinks to 1 at 0.2 s and reaches 6 at 0.5 s.
  const Curve y{{0, start.y}, {kDipTime, start.y - kDipDepth, Ease::Smooth}, {kArrivalTime, kGoal.y, Ease::Smooth}};
  // The bubble is tested every round because it may be removed during the flight.
  for (float elapsed = 0; elapsed < kFlightTime && bubble; elapsed += kTickSeconds) {
    bubble->position({x.at(elapsed), y.at(elapsed)});
    bubble->localRotation(bubble->localRotation() + degreesPerFrame);
    co_await endOfFrame();
  }
}
