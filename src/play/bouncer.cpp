#include "play/bouncer.h"

#include "play/ball.h"
#include "play/running_level.h"

using namespace play;

namespace {

constexpr float kHiddenBelow = 0;
constexpr float kGrowsAbove = 0.5f;
constexpr float kGrowTime = 0.1f;
constexpr float kLoadTime = 0.3f;
constexpr float kBonusLoadTime = 0.1f;

}  // namespace

// Rows that start down by the launcher stay unseen until the field has lifted them clear of it.
void bouncer::onStart() {
  if (status() != GameState::Win && object().position().y < kHiddenBelow) object().scale(0);
}

void bouncer::RecoverScale() {
  if (object().position().y <= kGrowsAbove || status() == GameState::Win) return;
  if (object().scale() != Vec2(1)) tween::scale(object(), 1, kGrowTime);
  enabled(false);  // it grows once, and hundreds of bubbles need not keep asking
}

void bouncer::bounceToCatapult(Vec2 target) {
  const bool won = status() == GameState::Win;
  if (!won) IsBounceToCapulting = true;
  // A swap or a booster can send the bubble back before it arrives; then the move that took over finishes the job.
  const auto arrive = [this] {
    if (launcherBubble() == object()) newBall();
  };
  tween::move(object(), target, won ? kBonusLoadTime : kLoadTime).ease(Ease::Linear).then(arrive);
  Grid::waitForAnim = false;
  after(kLoadTime, [this] { IsBounceToCapulting = false; });
}

void bouncer::newBall() {
  object().get<ball>()->newBall = true;
  Grid::waitForAnim = false;
}
