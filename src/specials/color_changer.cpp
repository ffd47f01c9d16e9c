/*
 * Makes bubbles that swap their colour when Notif runs. Notif asks the live listeners through
 * HitLater, which draws another colour and puts it on in the middle of a fade. It also starts the
 * delay that lifts the ban on shooting.
 */
#include "specials/color_changer.h"

#include <algorithm>

#include "board/bubble_look.h"
#include "board/level_status.h"
#include "engine/animation/tween.h"
#include "engine/render/drawable.h"
#include "play/mainscript.h"
#include "shell/function_manager.h"

namespace {

constexpr float kBanLingers = 0.3f;
constexpr float kFadeOutSeconds = 0.25f;
constexpr float kFadeInSeconds = 0.4f;
constexpr Color kFaint = kWhite.withAlpha(0.3f);

}  // namespace

void Ball_ChangeColorBall::ListenerInit() {
  Listener.clear();
  IsBanShotball = false;
}

void Ball_ChangeColorBall::Notif() {
  for (const Ref<Ball_ChangeColorBall>& changer : Listener) {
    if (changer && isLiveBubble(changer->object())) changer->HitLater();
  }
  // Started on the function manager, not on a bubble, which might be removed before the delay is
  // over.
  mFunctionManager::Instance().startRoutine(IE_delay(mainscript::Instance->shotsFired()));
}

Routine Ball_ChangeColorBall::IE_delay(int shotsAtNotice) {
  co_await seconds(kBanLingers);
  // A shot fired meanwhile has set the ban for a turn of its own.
  const Ref<mainscript> turn = mainscript::Instance;
  // With 7 shots at the notice and an 8th fired within 0.3 seconds, the counts differ and the ban
  // stays.
  if (!turn || turn->shotsFired() == shotsAtNotice) ChangeColor_BanShotBall_false();
}

void Ball_ChangeColorBall::onStart() {
  BaseBall::onStart();
  AddInitFunction(ListenerInit);
  AddListener(*this);
  watchVisibility();
  mColorBallScript = object().get<ColorBallScript>();
  ColorChangeSRList = {body(), face()};
  wear(StartType);
  ColorChange([] {});
}

void Ball_ChangeColorBall::SettingOutLine() {
  body().picture = object().get<ColorBallScript>()->NewElementSprite.at(2);
}

void Ball_ChangeColorBall::HitLogic(Ref<Object> hitBall) {
  if (isFireBall(hitBall)) pop(object());
}

void Ball_ChangeColorBall::HitLater() {
  if (!mStatue || GamePlay::Instance->GameStatus() == GameState::Win) return;
  const std::optional<BallColor> color = drawOtherColor();
  if (!color) return;
  ColorChange([this, color] {
    // A bubble that has begun to fall meanwhile must not get a colour's tag back.
    if (!isLiveBubble(object())) return;
    mBallType = *color;
    wear(*color);
  });
}

// Nothing when the field has no colour but this bubble's own.
std::optional<BallColor> Ball_ChangeColorBall::drawOtherColor() const {
  // Without a plain mBallType, the bubble counts as wearing StartType, which onStart put on.
  const BallColor own = isPlain(mBallType) ? mBallType : StartType;
  const auto isOwn = [own](const auto& entry) { return entry.second == own; };
  while (true) {
    bool fieldHasNoColor = false;
    const BallColor drawn = mColorBallScript->GetRandomType(fieldHasNoColor);
    if (fieldHasNoColor || drawn != own) return drawn;
    // Reached only after drawing its own colour; gives up if the field offers nothing else, as the
    // loop would never end.
    if (std::ranges::all_of(mainscript::colorsDict, isOwn)) return std::nullopt;
  }
}

void Ball_ChangeColorBall::wear(BallColor color) {
  // The pictures begin with the colour of value 1 at index 0, so a colour of value 0 must not come
  // here.
  mColorBallScript->SetColor(color, mColorBallScript->ChangeColorChiSprite.at(static_cast<size_t>(color) - 1));
}

// The action runs at the faintest point.
void Ball_ChangeColorBall::ColorChange(Action action) {
  Tween fading;
  for (const Ref<Sprite>& part : ColorChangeSRList) {
    fading = tween::color(part, kFaint, kFadeOutSeconds).then([part] { tween::color(part, kWhite, kFadeInSeconds); });
  }
  // The fades all take 0.25 seconds, so the end of the last one serves for all parts.
  fading.then(std::move(action));
}
