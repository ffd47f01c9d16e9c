/*
 * Sends coins one after another along a curve to a target, then refreshes the shop's counter and
 * fades the flight away. Enabling the object starts it all; closeAction refreshes the counter at
 * once and removes the object.
 */
#include "meta/coin_flight.h"

#include "common/helpers.h"
#include "engine/ui/canvas.h"
#include "meta/coin_shop.h"
#include "shell/audio_manager.h"

namespace {

constexpr int kSegments = 50;
constexpr float kFlightSeconds = 1;
constexpr float kSecondsBetweenCoins = 0.1f;
constexpr float kFadeSeconds = 0.2f;

void fadeAway(Ref<Object> target, float delay) {
  // Removal waits for delay and fade together: a delay of 1 s removes the target after 1.2 s.
  tween::fade(target->get<Group>(), 0, kFadeSeconds).delay(delay);
  removeAfter(target, delay + kFadeSeconds);
}

}  // namespace

std::vector<Vec2> goldAction::getBezierPathPosArray(Vec2 start, Vec2 bend, Vec2 end) {
  std::vector<Vec2> points;
  for (int segment = 1; segment <= kSegments; ++segment) {
    const float t = float(segment) / kSegments;
    // Mixing the two mixed points gives the quadratic curve. With x values 0, 100 and 100, the
    // middle (t = 0.5) mixes 50 and 100 to 75; t = 1 yields the end itself.
    points.push_back(glm::mix(glm::mix(start, bend, t), glm::mix(bend, end, t), t));
  }
  return points;
}

void goldAction::onEnable() {
  const Ref<Group> group = object().get<Group>();
  group->opacity = 0;
  tween::fade(group, 1, kFadeSeconds);
  startRoutine(fly());
}

Routine goldAction::fly() {
  co_await seconds(kSecondsOnShow);
  AudioManager::Instance().PlayOnce(enumName(AudioEnum::coins_fly));
  for (const Ref<Object>& coin : coinsTrans) {
    const std::vector<Vec2> way =
        getBezierPathPosArray(coin->localPosition(), midTransform->localPosition(), targetTransform->localPosition());
    tween::pathLocal(coin, way, kFlightSeconds).then([coin] {
      AudioManager::Instance().PlayOnce(enumName(AudioEnum::coins));
      coin->active(false);
    });
    tween::scale(coin, 0.7f, kFlightSeconds);
    co_await seconds(kSecondsBetweenCoins);
  }

  const Ref<ShopPanel> shop = object().getInParents<ShopPanel>();
  // Without a shop above it the coins still fly, but no counter is refreshed and nothing is
  // removed.
  if (!shop) co_return;
  shop->refreshUI();
  if (object().parent().get() == &shop->object()) {
    // The last coin left 0.1 s ago and needs another 0.9 s, so a delay of 1 s lets it land before
    // the fade.
    fadeAway(object(), 1);
  } else {
    // Climbs from coinsAction over Gift and Panel to the root of the gift, which disappears as a
    // whole.
    fadeAway(object().parent()->parent()->parent(), 1.2f);
  }
}

void goldAction::closeAction() {
  tween::fade(object().get<Group>(), 0, kFadeSeconds);
  if (const Ref<ShopPanel> shop = object().getInParents<ShopPanel>()) shop->refreshUI();
  removeAfter(object(), 0.3f);
}
