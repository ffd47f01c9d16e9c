/*
 * Shows an item by fading in, swelling, holding and fading out, then tidies up and tells the
 * caller. onStart begins the show unless a caller's Start() already has. The show's own end and a
 * tap both lead to finish, which resets the look, hides the object, removes it if so configured
 * and last runs PlayedLogic.
 */
#include "meta/reward_popup.h"

#include "board/game_switches.h"
#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "shell/audio_manager.h"
#include "shell/function_manager.h"
#include "shell/switches.h"

namespace {

constexpr float mDefaultScale = 1.654482f;
constexpr float mTargetScale = 2;
constexpr float kFadeSeconds = 0.5f;
constexpr float kHoldSeconds = 2.5f;
constexpr float kSecondsBeforeTap = 1;

}  // namespace

void GetRewardAni::SetImage(Ref<Image> source) {
  logInfo("GetRewardAni:{}", source->object().name());
  mImage = source;
}

void GetRewardAni::onCreate() {
  RewardImage = object().at<Image>("RewardImage");
  mCanvasGroup = object().get<Group>();
  mGetpropsparticl = object().at("signin_particle");
  mGetpropsparticl->active(false);
  RewardImage->object().scale(0);
}

void GetRewardAni::onEnable() {
  AudioManager::Instance().PlaySound(AudioEnum::bonus_Gift);
  if (!VersionUpdateSwitch::OptimaizeOneReward) return;

  Ref<Button> tap = object().get<Button>();
  // The button is added and connected once. Later enables find it, so one tap never calls finish
  // twice.
  if (!tap) {
    tap = object().add<Button>();
    tap->clicked.connect(*this, [this] { finish(); });
  }
  tap->enabled(false);
  // A delay left from an earlier showing could otherwise enable the tap before this one's second
  // is up.
  tapDelay_.stop();
  tapDelay_ = after(kSecondsBeforeTap, [tap] { tap->enabled(true); });
}

void GetRewardAni::onStart() {
  // Without this test, a Start() made before onStart would be followed by a second show running
  // beside it.
  if (!show_.running()) Start();
}

void GetRewardAni::Start() {
  object().toFront();
  mFunctionManager::Instance().IsShowingGetRewardAni = true;
  // A source image wins over the sprite. If neither has a picture, the one already on RewardImage
  // stays.
  if (const Picture icon = mImage ? mImage->picture : mSprite) RewardImage->picture = icon;
  const Ref<Text> amount = object().at<Text>("Amount");
  // Emptied as it is read, so a later show without an amount doesn't repeat this one.
  amount->text = std::exchange(mAmount, {});
  amount->object().active(!amount->text.empty());
  show_ = startRoutine(show());
}

// The icon grows to 2 in 0.25 seconds, with the particles joining at 0.1, and then settles to
// about 1.65. Left alone, the whole show takes 0.1 + 0.15 + 2.5 + 0.5 = 3.25 seconds.
Routine GetRewardAni::show() {
  tween::fade(mCanvasGroup, 1, kFadeSeconds);
  mCanvasGroup->interactable = mCanvasGroup->blocksInput = true;
  tween::scale(RewardImage->object(), mTargetScale, 0.25f);
  co_await seconds(0.1f);

  mGetpropsparticl->active(true);
  co_await seconds(0.15f);

  tween::scale(RewardImage->object(), mDefaultScale, 0.15f);
  co_await seconds(kHoldSeconds);

  tween::fade(mCanvasGroup, 0, kFadeSeconds);
  co_await seconds(kFadeSeconds);
  finish();
}

void GetRewardAni::finish() {
  // A tap can arrive during a fade, and a tween still running would overwrite the opacity set
  // next.
  tween::stopAll(*mCanvasGroup);
  mCanvasGroup->opacity = 0;
  mCanvasGroup->interactable = mCanvasGroup->blocksInput = false;
  mGetpropsparticl->active(false);
  RewardImage->object().scale(0);
  object().active(false);
  // Cleared before PlayedLogic runs, so a show started from there keeps the flag it sets.
  mFunctionManager::Instance().IsShowingGetRewardAni = false;
  IsDestroy();
  DeleateLogic();
}

void GetRewardAni::IsDestroy() {
  if (!IsPlayCompleteDestry) return;
  MGameSwitch::IsBanGameingClickShot = false;
  object().remove();
}

void GetRewardAni::DeleateLogic() {
  // Moved out before the call, so the action may set a new PlayedLogic without it being wiped
  // afterwards.
  if (const Action played = std::exchange(PlayedLogic, {})) played();
}
