/*
 * Small components that act when shown, started or pressed, each on its own object and without
 * sharing state.
 */
#include "shell/small_widgets.h"

#include "board/level_status.h"
#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "play/mainscript.h"

void UpdateScale::onEnable() {
  object().scale(FristScale);
  tween::scale(object(), DefaultScale, UpdateTime);
}

void SlilderIconContral::onStart() {
  for (const Ref<Object>& icon : object().at("Background")->children()) mList.push_back(icon->get<Group>());
  startRoutine(Auto());
}

Routine SlilderIconContral::Auto() {
  constexpr float kFadeSeconds = 0.15f;
  constexpr float kGapSeconds = 0.05f;
  // The wait is shorter than a fade, so fades overlap: of four icons the last starts at 0.15
  // seconds and ends at 0.3.
  for (auto icon = mList.rbegin(); icon != mList.rend(); ++icon) {
    tween::fade(*icon, 0, kFadeSeconds);
    co_await seconds(kGapSeconds);
  }
}

void AutoDestroy::onEnable() {
  constexpr float kShownSeconds = 3;
  // The object is only made inactive, so it can be shown again.
  after(kShownSeconds, [this] { object().active(false); });
}

// A press can come in the first frame of a level, before its rules have started.
void OldButton::onColliderPress() {
  if (object().name() == "Change" && GamePlay::Instance && GamePlay::Instance->GameStatus() == GameState::Playing) {
    mainscript::Instance->ChangeBoost();
  }
}
