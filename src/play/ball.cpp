/*
 * Starts a new bubble's face animation after a staggered delay, and holds its hit count and
 * component lookups.
 */
#include "play/ball.h"

#include "board/game_switches.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/physics.h"
#include "shell/function_manager.h"

namespace {

constexpr float kIdleDelaySpread = 0.5f;
constexpr int kMostBeeHits = 2;

}  // namespace

void ball::onCreate() {
  if (MGameSwitch::OpenBallChiAnimation) StarPlayChiAnimation();
}

// Bubbles made one after the other start early and late in turn, so that neighbours never blink together.
void ball::StarPlayChiAnimation() {
  bool& early = mFunctionManager::Ball_chi_OddNumber;
  // An early bubble waits 0 to 0.5 seconds, a late one 0.5 to 1. The flag is shared by all
  // bubbles, so each start flips it for the next.
  const float delay = visualRandom().between(0, kIdleDelaySpread) + (early ? 0 : kIdleDelaySpread);
  early = !early;
  after(delay, [this] { DelayPlayChiAnimation(); });
}

void ball::DelayPlayChiAnimation() { object().at<ClipPlayer>("chi")->play("Ball_chi_ani"); }

void ball::HitBug1(int hits) {
  // A higher count is ignored, not clamped: after 1, a call with 3 leaves 1.
  if (hits <= kMostBeeHits) HitBug = hits;
}

Ref<Body> ball::body() const { return object().get<Body>(); }
Ref<CircleCollider> ball::circle() const { return object().get<CircleCollider>(); }
Ref<BoxCollider> ball::box() const { return object().get<BoxCollider>(); }

bool ball::isColorShot() const {
  return mFunctionManager::Instance().GetmGameEffecting() == mFunctionManager::GameEffectType::ColorBall ||
         object().find("Rainbow(Clone)");
}
