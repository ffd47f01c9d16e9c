#include <algorithm>

#include "aiming/launcher_glow.h"
#include "board/bubble_look.h"
#include "board/color_weights.h"
#include "board/grid.h"
#include "board/level_data.h"
#include "board/level_status.h"
#include "common/layers.h"
#include "engine/build/spawn.h"
#include "engine/physics/physics.h"
#include "play/ball.h"
#include "play/bouncer.h"
#include "play/mainscript.h"
#include "progress/game_data.h"

namespace {

constexpr int kFreeBubbles = 2;  // one for each slot
constexpr float kHandOverSeconds = 0.3f;
constexpr float kReseatSeconds = 0.5f;
constexpr float kLeftNextSlot = 0.9f;
constexpr float kLeftFirstSlot = 2;

// Levels whose first two bubbles are always the same, mostly so that a tutorial can rely on them.
struct FirstColors {
  int level;
  BallColor launcher;
  BallColor next;
};

constexpr FirstColors kFirstColors[] = {
    {1, BallColor::green, BallColor::blue},
    {2, BallColor::yellow, BallColor::blue},
    {3, BallColor::yellow, BallColor::blue},
    {13, BallColor::blue, BallColor::red},
    {21, BallColor::blue, BallColor::red},
    {23, BallColor::red, BallColor::yellow},
    {41, BallColor::blue, BallColor::red},
    {46, BallColor::green, BallColor::red},
    {76, BallColor::red, BallColor::blue},
};

void giveFirstColors(const FirstColors& colors) {
  mainscript& turn = *mainscript::Instance;
  if (const Ref<Object> next = turn.GetBoxSecond_Grid()->Busy()) next->get<ColorBallScript>()->SetColor(colors.next);
  const Ref<Object> loaded = turn.GetBoxCatapult_Grid()->Busy();
  loaded->get<ColorBallScript>()->SetColor(colors.launcher);
  copyBubbleLook(*loaded, *findObject("MainCameraObject/Vfx_GamesStart/New Sprite"));
}

GameState status() { return GamePlay::Instance->GameStatus(); }

bool statusAllowsNewBubbles() {
  return status() == GameState::Playing || status() == GameState::Win || status() == GameState::WaitForTarget2;
}

}  // namespace

Ref<Object> Grid::GetShotBallBG1() { return ShotBallBGAnimation::GetShotBallBG()->object().at("BG"); }

Ref<Object> Grid::GetShotBallBG2() { return ShotBallBGAnimation::GetShotBallBG()->object().at("BG2"); }

void Grid::AutoCheckClickChangeTip() {
  spawn("GameAnimaionPrefab/ChangeAni", findObject("MainCameraObject/Background/Battery"));
}

void Grid::onFrame() {
  if (role == Role::Cell) return;
  if (!waitForAnim) {
    if (busy) {
      releaseIfGone();
    } else if (role == Role::Launcher) {
      refillLauncher();
    } else if (role == Role::Next) {
      refillNext();
    }
  }
  CheckBallPos();
}

void Grid::refillLauncher() {
  if (!boxCatapultIsNull) {
    hold(LastBoxCatapultBusy);
    logError("BoxCatapult错误纠正");
    return;
  }
  if (const Ref<Object> next = boxSecond->get<Grid>()->Busy()) takeNextBubble(next);
  GetShotBallBG1()->active(LevelData::LimitAmount() >= 1);
}

void Grid::takeNextBubble(Ref<Object> bubble) {
  boxCatapultIsNull = false;
  bubble->get<bouncer>()->bounceToCatapult(object().position());
  LastBoxCatapultBusy = bubble;
  hold(bubble);
  orderBubble(*bubble, sorting::kLauncherBubbleOrder);

  const Ref<ShotBallBGAnimation> glow = ShotBallBGAnimation::GetShotBallBG();
  if (status() == GameState::Playing) {
    glow->ShowBallBGAnimation(bubble->tag(), kHandOverSeconds);
  } else if (status() != GameState::Pause) {
    glow->CloseBallBGAnimation();
  }
}

void Grid::refillNext() {
  if (!statusAllowsNewBubbles()) return;
  if (LevelData::LimitAmount() <= 1) {
    GetShotBallBG2()->active(false);
    return;
  }
  if (!IsCouldCreatBall) return;
  if (++mCreatball >= kFreeBubbles) IsCouldCreatBall = false;

  makeBubble();
  LastBoxSecond = busy;
  GameWeight::Instance().WeightUpdate(GameWeight::TypeChange(busy->get<ColorBallScript>()->mainColor));
  SetLevelSerialNumberBall();
  GetShotBallBG2()->active(true);
}

void Grid::makeBubble() {
  hold(mainscript::Instance->createFirstBall(object().position()));
  busy->get<CircleCollider>()->trigger(true);
}

void Grid::BoxSecondCreatBall() {
  if (statusAllowsNewBubbles()) makeBubble();
}

void Grid::GrantMoves(int moves) {
  LevelData::LimitAmount(LevelData::LimitAmount() + float(moves));
  // Launches made with one move or none left made no bubble, and their leaves to make one came to a single one: so
  // the next slot may again make both bubbles freely, as at the start. It only ever fills itself when it is empty.
  if (!mainscript::Instance) return;
  Grid& next = *mainscript::Instance->GetBoxSecond_Grid();
  next.mCreatball = 0;
  next.IsCouldCreatBall = true;
}

void Grid::CouldCreatBall(bool allowed) {
  if (mCreatball >= kFreeBubbles) IsCouldCreatBall = allowed;
}

bool Grid::ResetBoxSecond() {
  if (!LastBoxSecond || LastBoxSecond->get<ball>()->HadShoot) return false;
  if (LastBoxSecond == mainscript::Instance->GetBoxCatapult_Grid()->Busy()) return false;
  LastBoxSecond->position(object().position());
  hold(LastBoxSecond);
  return true;
}

void Grid::releaseIfGone() {
  if (role == Role::Launcher) {
    // A shot lets go of the slot at its launch, though it may already have stopped by the time the slot looks: a quick
    // one stops within its first step against a field that reaches down near the launcher.
    if (!mbusyBall->HadShoot && !mbusyBall->setTarget && busy->parent() != _Ball) return;
    boxCatapultIsNull = true;
    CleanBusy();
  } else if (glm::distance(busy->position(), object().position()) >
             (role == Role::Next ? kLeftNextSlot : kLeftFirstSlot)) {
    CleanBusy();
  }
}

Ref<bouncer> Grid::GetCatapult() {
  if (!Catapult && busy) Catapult = busy->get<bouncer>();
  return Catapult;
}

bool Grid::GetChecking() {
  return busy && status() != GameState::Win && GetCatapult() && !Catapult->GetIsBounceToCapulting() &&
         !mbusyBall->HadShoot && !mainscript::Instance->GetIsChangingBoost();
}

// Now and then puts the waiting bubble back exactly on the launcher.
void Grid::CheckBallPos() {
  mTime = GetChecking() ? mTime + kTickSeconds : 0;
  if (mTime < kReseatSeconds) return;
  mTime = 0;
  if (role == Role::Launcher) busy->position(object().position());
}

void Grid::SetLevelSerialNumberBall() {
  if (++BoxSecondNumber != 1) return;
  const auto* colors = std::ranges::find(kFirstColors, GetGameData::GetOpeningLevel(), &FirstColors::level);
  // By then the first bubble has reached the launcher and the second has been made.
  if (colors != std::end(kFirstColors)) after(kHandOverSeconds, [colors] { giveFirstColors(*colors); });
}
