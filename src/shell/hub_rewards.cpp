/*
 * Shows reward pop-ups and sends an earned star from the bear's hand to its target.
 * CreatRewardPanel makes the shared pop-up once and must run before ActiveGetRewardPanel;
 * PlayRewardAnimation instead keeps one pop-up for each parent. The star's flight is a routine
 * that reports its arrival through the caller's action.
 */
#include "board/game_constants.h"
#include "engine/build/spawn.h"
#include "engine/ui/canvas.h"
#include "meta/reward_popup.h"
#include "shell/audio_manager.h"
#include "shell/character_animation.h"
#include "shell/function_manager.h"
#include "shell/ui_manager.h"

namespace {

constexpr std::string_view kPopupTemplate = "GamePrefab/GetRewardPanlel";

constexpr float kCheerSeconds = 1;  // the bear winds up before the star leaves its paw
constexpr float kSwellSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.7f;
constexpr float kFlightSeconds = kSwellSeconds + kShrinkSeconds;
constexpr float kSwollenScale = 2;

void show(GetRewardAni& popup, Picture icon, std::string amount) {
  popup.object().toFront();
  popup.SetSprite(std::move(icon));
  popup.SetAmount(std::move(amount));
  popup.object().active(true);
  popup.Start();
}

}  // namespace

void mFunctionManager::CreatRewardPanel() {
  const Ref<Object> popup = spawn(kPopupTemplate, UIManager::Instance().CanvasTranfrom());
  UIManager_getRewardAni = popup->get<GetRewardAni>();
  popup->active(false);
}

void mFunctionManager::ActiveGetRewardPanel(Picture sprite, Action playLogic, std::string amount) {
  show(*UIManager_getRewardAni, std::move(sprite), std::move(amount));
  // Without a new action the pop-up's PlayedLogic is left as it stands.
  if (playLogic) UIManager_getRewardAni->PlayedLogic = std::move(playLogic);
}

void mFunctionManager::PlayRewardAnimation(Picture sprite, Ref<Object> parent, std::string amount) {
  // A parent not seen before gets an empty entry, and a pop-up that has been removed reads as
  // null, so both cases spawn a new one.
  Ref<Object>& popup = Dic_RewardAnimation[parent];
  if (!popup) popup = spawn(kPopupTemplate, parent);
  show(*popup->get<GetRewardAni>(), std::move(sprite), std::move(amount));
}

void mFunctionManager::PeopleContral_playStartFly(Ref<Object> targetStart, Action mAction) {
  startRoutine(StartFlayAnimation(targetStart, std::move(mAction)));
}

// It runs on the hub, so the level may be gone after any of its waits.
Routine mFunctionManager::StartFlayAnimation(Ref<Object> targetStart, Action mAction) {
  SpineAnimationManager& bear = SpineAnimationManager::Instance();
  bear.ContralPeopleAnimation(SpineAnimationManager::PeopleSpienStatue::Reward, false, true);
  const Ref<Object> star = spawn(GameResourcePath::PeopleContral_starFly_Res2);
  // The star exists from the start but has no size until the bear has wound up.
  star->scale(0);
  co_await seconds(kCheerSeconds);

  const Ref<Object> canvas = findObject("Canvas");
  if (!star || !canvas || !targetStart) co_return;
  // The parent comes first: keeping the local values shifts the star in the world, so its position
  // is set afterwards.
  star->parent(canvas, Keep::Local);
  star->position(bear.GetRightHandPos());
  // The move and the turn last the full second. Meanwhile the star swells to 2 in 0.3 seconds and
  // shrinks to 1 in the other 0.7.
  tween::move(star, targetStart->position(), kFlightSeconds);
  tween::rotate(star, 0, kFlightSeconds);
  tween::scale(star, kSwollenScale, kSwellSeconds);
  AudioManager::Instance().PlaySound(AudioEnum::clearTop);
  co_await seconds(kSwellSeconds);

  if (!star) co_return;
  tween::scale(star, 1, kShrinkSeconds);
  co_await seconds(kShrinkSeconds);

  if (!star) co_return;
  star->remove();
  // The action is skipped when the target is gone, as it is at each early return above, so a
  // caller cannot count on being called back.
  if (targetStart && mAction) mAction();
}
