/*
 * Spawns coins, pops them up, lets them hover and sends them off one at a time along a bent path.
 * CreatObject stores the flight's settings in fields that the routine reads as it goes, so another
 * call in the meantime changes the coins still waiting.
 */
#include "shell/curve_animation.h"

#include "common/helpers.h"
#include "engine/animation/tween.h"
#include "engine/build/spawn.h"
#include "engine/render/particles.h"

namespace {

constexpr float kPopSeconds = 0.25f;
constexpr float kLastCoinOvershoot = 1.3f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kHoverSeconds = 1;
constexpr float kFlightSeconds = 0.8f;
constexpr float kLingerSeconds = 1;

}  // namespace

void CurveAnimation::CreatObject(int creatNumber, const std::string& path, Ref<Object> parent, Vec2 startpoint,
    Vec2 targetpoint, Vec2 startScale, Vec2 targetScalse, float delayTime, float offset, bool left) {
  Startpoint = startpoint;
  Targetpoint = targetpoint;
  StartScale = startScale;
  TargetScale = targetScalse;
  DelayTime = delayTime;
  Offset = offset;
  Left = left;
  startRoutine(IE_CreatObject(creatNumber, path, parent));
}

void CurveAnimation::delayLogic() {
  constexpr int kCoins = 6;
  constexpr Vec2 kHoverScale{0.75f};
  constexpr Vec2 kArrivalScale{0.5f};
  constexpr float kGapSeconds = 0.15f;
  constexpr float kBend = 0.9f;
  const Vec2 counter = object().parent()->at("Image/Coins/Image")->position();
  CreatObject(kCoins, "Prefabs/Prefabs_coin", object(), object().position(), counter, kHoverScale, kArrivalScale,
      kGapSeconds, kBend, false);
}

Routine CurveAnimation::IE_CreatObject(int creatNumber, std::string path, Ref<Object> parent) {
  logInfo("IE_CreatObject");
  // popIn and the flight loop walk this object's own children, so the parent must be this object,
  // as in delayLogic, for the new coins to move.
  for (int made = 0; made < creatNumber; ++made) spawn(path, parent);
  popIn();
  co_await seconds(kHoverSeconds);

  const std::vector<Ref<Object>> coins = object().children();
  for (const Ref<Object>& coin : coins) {
    // The list was taken before the waits, and a coin may have gone since.
    if (coin) fly(coin);
    co_await seconds(DelayTime);
  }
  // Six coins 0.15 seconds apart: the last lands 1.55 seconds after the first launch, the coins
  // are removed at 1.7 and the object at 1.9.
  for (const Ref<Object>& coin : coins) removeAfter(coin, kFlightSeconds);
  removeAfter(object(), kLingerSeconds);
}

void CurveAnimation::popIn() {
  for (const Ref<Object>& coin : object().children()) {
    const bool last = coin == object().children().back();
    coin->scale(0);
    tween::scale(coin, last ? StartScale * kLastCoinOvershoot : StartScale, kPopSeconds);
    if (last) tween::scale(coin, StartScale, kSettleSeconds).delay(kSettleSeconds);
  }
}

void CurveAnimation::fly(Ref<Object> coin) {
  logInfo("({}, {}) ({}, {})", Startpoint.x, Startpoint.y, Targetpoint.x, Targetpoint.y);
  const Vec2 sum = coin->position() + Targetpoint;
  // The midpoint, shifted sideways by Offset times the sum of both x values. With x at 1 and 3,
  // Offset 0.9 and Left false, the bend lies at 2 - 3.6 = -1.6.
  const Vec2 bend = sum * 0.5f + Vec2{(Left ? 1 : -1) * Offset * sum.x, 0};

  coin->active(true);
  if (const Ref<Particles> glitter = coin->getInTree<Particles>()) glitter->play();
  tween::path(coin, {bend, Targetpoint}, kFlightSeconds).then([coin] { coin->active(false); });
  tween::scale(coin, TargetScale, kFlightSeconds);
}
