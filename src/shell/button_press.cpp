/*
 * Scales a button down on press and back on release or exit, and rests it briefly after an exit.
 * It also steers flags shared with the map: MapClickActive goes off on entry or press and on again
 * with the spring back, while MapMove is touched only if IsPenetrate is set.
 */
#include "shell/button_press.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/ui/widgets.h"
#include "shell/switches.h"

namespace {

constexpr float kScaleSeconds = 0.35f;
constexpr float kLockSeconds = 0.25f;

constexpr float kPulseGrowth = 0.05f;
constexpr float kPulseBeat = 0.2f;
constexpr float kFirstSwellSeconds = 0.4f;
constexpr float kPulseRestSeconds = 3;

}  // namespace

void Ani_button_Click::onStart() {
  if (IsShowTipClickAnimation) startRoutine(pulse());
  mButton = object().get<Button>();
}

void Ani_button_Click::onEnable() {
  // Empty until onStart has looked the button up.
  if (!mButton) return;
  mButton->interactable = true;
  // Clears a rest that may still have been in force when the object was disabled.
  mButton->resting = false;
}

void Ani_button_Click::onPointerEnter(const PointerEvent&) { mUGUIContranl::MapClickActive = false; }

void Ani_button_Click::onPointerDown(const PointerEvent&) {
  if (IsPenetrate) mUGUIContranl::MapMove = false;
  mUGUIContranl::MapClickActive = false;
  if (const Ref<ClipPlayer> idle = object().get<ClipPlayer>()) idle->stop();
  tween::scale(object(), DownScalse, kScaleSeconds);
}

void Ani_button_Click::onPointerUp(const PointerEvent&) {
  springBack();
  if (IsPenetrate) mUGUIContranl::MapMove = true;
}

void Ani_button_Click::onPointerExit(const PointerEvent&) {
  springBack();
  if (IsConfineClick) lockBriefly();
}

void Ani_button_Click::springBack() {
  mUGUIContranl::MapClickActive = true;
  tween::scale(object(), DefaultScalse, kScaleSeconds).then([this] {
    // The idle clip that the press stopped starts again only once the scale is back, so the two do
    // not mix.
    if (const Ref<ClipPlayer> idle = object().get<ClipPlayer>()) idle->play();
  });
}

// The lock has a flag of its own, so its end cannot revive a button that the game has disabled.
void Ani_button_Click::lockBriefly() {
  if (!mButton) {
    logWarning("Ani_button_Click:{}", object().name());
    return;
  }
  // A further exit does not prolong the rest: after exits at 0 and 0.2 seconds it still ends at
  // 0.25.
  if (unlock_.running()) return;
  mButton->resting = true;
  unlock_ = after(kLockSeconds, [this] { mButton->resting = false; });
}

Routine Ani_button_Click::pulse() {
  const Vec2 swollen = DefaultScalse + kPulseGrowth;
  for (;;) {
    tween::scale(object(), swollen, kFirstSwellSeconds);
    // The beat is shorter than the swell, so the shrink is requested at 0.2 of its 0.4 seconds.
    // Three beats and the long rest make a cycle of 3.6 seconds.
    co_await seconds(kPulseBeat);
    tween::scale(object(), DefaultScalse, kScaleSeconds);
    co_await seconds(kPulseBeat);
    tween::scale(object(), swollen, kPulseBeat);
    co_await seconds(kPulseBeat);
    tween::scale(object(), DefaultScalse, kScaleSeconds);
    co_await seconds(kPulseRestSeconds);
  }
}
