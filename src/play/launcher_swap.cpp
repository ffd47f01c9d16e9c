#include "aiming/idle_hint.h"
#include "aiming/launcher_glow.h"
#include "board/bubble_look.h"
#include "board/game_switches.h"
#include "board/level_builder.h"
#include "engine/audio/sound.h"
#include "play/ball.h"
#include "play/bouncer.h"
#include "play/running_level.h"
#include "shell/audio_manager.h"
#include "shell/sound_base.h"

using namespace play;

namespace {

constexpr float kSlideTime = 0.3f;
constexpr float kShrinkTime = 0.15f;
constexpr float kExchangeTime = 0.4f;
constexpr float kRefillWait = 0.5f;
constexpr float kWaitingScale = 0.95f;
constexpr int kFrontOrder = 9;
constexpr int kBackOrder = 3;

Tween slide(Ref<Object> bubble, Ref<Object> slot, float duration) {
  return tween::move(bubble, slot->position(), duration).ease(Ease::Linear);
}

void slideAndLoad(Ref<Object> bubble, Ref<Object> slot, float duration) {
  slide(bubble, slot, duration).then([bubble] { bubble->get<bouncer>()->newBall(); });
}

void swish() { SoundBase::Instance->mAudioSource->playOnce(SoundBase::Instance->swish.at(0)); }

// The win's bonus shots take the launcher's bubbles: a booster asked for after it is refused, and one still on its way
// in never takes effect.
bool wonMeanwhile() { return status() == GameState::Win; }

bool nextBubbleWaits() { return nextBubble() && !nextBubble()->get<ball>()->HadShoot; }

}  // namespace

Ref<Object> mainscript::createFirstBall(Vec2 position) {
  return creatorBall::Instance->createBall(position, BallColor::random, true);
}

void mainscript::UpdateBallLayer(const Object& bubble, int order) { orderBubble(bubble, order); }

// What a swap and the two booster moves have in common; each then moves and scales the bubbles in its own way.
mainscript::Exchange mainscript::exchangeSlots(int arrivingOrder, int leavingOrder) {
  const Exchange exchange{nextBubble(), launcherBubble()};
  IsChangingBoost = true;
  Grid::waitForAnim = true;
  after(kExchangeTime, [this] { DelayUpdateChangingBoost(); });

  exchange.leaving->get<ball>()->newBall = false;
  UpdateBallLayer(*exchange.arriving, arrivingOrder);
  UpdateBallLayer(*exchange.leaving, leavingOrder);
  slide(exchange.leaving, boxSecond, kSlideTime);
  GetBoxSecond_Grid()->Busy(exchange.leaving);
  GetBoxCatapult_Grid()->Busy(exchange.arriving);

  const Ref<ShotBallBGAnimation> glow = ShotBallBGAnimation::GetShotBallBG();
  glow->CloseBallBGAnimation();
  glow->ShowBallBGAnimation(exchange.arriving->tag(), kSlideTime);
  return exchange;
}

bool mainscript::mayExchange() const {
  return !MGameSwitch::LeadManager::IsBanChangeBall && !IsChangingBoost && launcherBubble();
}

void mainscript::ChangeBoost() {
  ThreadManager::UpdateCountDownTime();
  if (!mayExchange()) return;
  if (!nextBubble() && !GetBoxSecond_Grid()->ResetBoxSecond()) return;
  if (BallIsBoost || nextBubble() == launcherBubble()) return;

  AudioManager::Instance().PlaySound(AudioEnum::changebubble);
  const auto [arriving, leaving] = exchangeSlots(kFrontOrder, kBackOrder);
  slideAndLoad(arriving, boxCatapult, kSlideTime);
  tween::scale(arriving, 1, kSlideTime);
  tween::scale(leaving, kWaitingScale, kSlideTime);
}

bool mainscript::ChangeBoostNewAnimation(BoosterMaker makeBooster) {
  ThreadManager::UpdateCountDownTime();
  if (!mayExchange() || wonMeanwhile()) return false;
  insertBooster(std::move(makeBooster));
  return true;
}

// The next bubble shrinks away and comes back in the launcher as the booster.
void mainscript::insertBooster(BoosterMaker makeBooster) {
  if (wonMeanwhile()) {
    IsChangingBoost = false;
    if (makeBooster) makeBooster(nullptr);
    return;
  }
  IsChangingBoost = true;
  if (!nextBubbleWaits() || nextBubble() == launcherBubble()) {
    if (!nextBubble()) GetBoxSecond_Grid()->BoxSecondCreatBall();
    after(kRefillWait, [this, makeBooster] { insertBooster(makeBooster); });
    return;
  }

  BallIsBoost = true;
  swish();
  const Exchange exchange = exchangeSlots(kBackOrder, kFrontOrder);
  slideAndLoad(exchange.arriving, boxSecond, kShrinkTime);
  tween::scale(exchange.arriving, 0, kShrinkTime);
  tween::scale(exchange.leaving, kWaitingScale, kSlideTime);
  after(kSlideTime, [this, makeBooster, booster = exchange.arriving] {
    // The win's bonus shots may have fired it meanwhile; then it flies on, plain.
    const bool loaded = booster && launcherBubble() == booster;
    const bool takesEffect = loaded && !wonMeanwhile();
    if (!takesEffect) BallIsBoost = false;
    if (makeBooster) makeBooster(takesEffect ? booster : nullptr);
    if (!booster) return;
    if (loaded) booster->position(boxCatapult->position());
    tween::scale(booster, 1, kShrinkTime);
  });
}

// The booster shrinks away and comes back plain as the next bubble, if there is a move left to shoot it. It is made
// plain by name: the win's bonus shots may meanwhile have emptied the slots or refilled them.
bool mainscript::RcoverChangeBoostNewAnimation(BoosterMaker makePlain) {
  if (!mayExchange() || !nextBubble()) return false;

  BallIsBoost = true;
  swish();
  const Exchange exchange = exchangeSlots(kBackOrder, kFrontOrder);
  slideAndLoad(exchange.arriving, boxCatapult, kSlideTime);
  tween::scale(exchange.arriving, 1, kSlideTime);
  tween::scale(exchange.leaving, 0, kShrinkTime);
  after(kSlideTime, [this, makePlain, former = exchange.leaving] {
    if (makePlain) makePlain(former);
    if (!former) return;
    former->position(boxSecond->position());
    if (LevelData::LimitAmount() < 2) return former->remove();
    tween::scale(former, kWaitingScale, kShrinkTime);
  });
  return true;
}
