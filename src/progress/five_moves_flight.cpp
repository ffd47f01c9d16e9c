/*
 * Flies the five-moves effect from a start point to the moves counter, for both the booster button
 * and the continue panel. Callers await flyFiveMoves and grant the moves afterwards, so its waits
 * decide when they count.
 */
#include "progress/five_moves_flight.h"

#include "engine/animation/tween.h"
#include "engine/render/particles.h"

namespace {

constexpr float kHoverSeconds = 0.5f;
constexpr float kFlightSeconds = 1;
constexpr float kBurstAfter = 0.8f;  // the flight eases out, so by then it has all but arrived
constexpr float kTrailAfterBurst = 0.3f;
constexpr float kFadeSeconds = 0.7f;

void showArrival(const Object& effect, bool shown) {
  effect.at("main_ui_tager_light 1")->active(shown);
  effect.at("000 (7)")->active(shown);
}

}  // namespace

Vec2 movesCounterPosition() { return findObject("CanvasMoves/Moves")->position(); }

Routine flyFiveMoves(Ref<Object> effect, Vec2 start, Vec2 target) {
  showArrival(*effect, false);
  // Placed before it is activated, so it does not appear where the last flight ended.
  effect->position(start);
  effect->active(true);
  co_await seconds(kHoverSeconds);
  tween::move(effect, target, kFlightSeconds);
  co_await seconds(kBurstAfter);
  showArrival(*effect, true);
  co_await seconds(kTrailAfterBurst);
  // Stopped trails get the fade time to die out before the effect is hidden.
  for (const Ref<Particles>& trail : effect->at("Vfx_AddFive_effect")->getAllInTree<Particles>()) trail->stop();
  co_await seconds(kFadeSeconds);
  effect->active(false);
}
