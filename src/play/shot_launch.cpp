#include "aiming/aim.h"
#include "aiming/booster_overlay.h"
#include "aiming/idle_hint.h"
#include "aiming/launcher_glow.h"
#include "board/bubble_look.h"
#include "board/cell_model.h"
#include "board/field_scroll.h"
#include "board/game_constants.h"
#include "board/game_switches.h"
#include "board/landing_cells.h"
#include "board/level_builder.h"
#include "engine/animation/clip_player.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "play/ball.h"
#include "play/running_level.h"
#include "play/shot_release.h"
#include "play/shot_sizes.h"
#include "play/shot_speed.h"
#include "progress/player_store.h"
#include "services/analytics_facade.h"
#include "shell/audio_manager.h"
#include "shell/character_animation.h"
#include "shell/function_manager.h"
#include "specials/color_changer.h"

using namespace play;

namespace {

constexpr float kMassPerSquaredPull = 0.02f / 500;
constexpr int kShotOrder = 30;
constexpr float kShotVolume = 0.5f;
constexpr float kShotPitch = 1.3f;
constexpr float kBonusFlightTime = 0.4f;

void bearThrows() {
  using Pose = SpineAnimationManager::PeopleSpienStatue;
  SpineAnimationManager& bear = SpineAnimationManager::Instance();
  const std::optional<Pose> pose = parseEnum<Pose>(bear.GetPeopleSpine()->current());
  if (pose == Pose::Se01 || pose == Pose::Se02 || pose == Pose::Sad) return;
  bear.ContralPeopleAnimation(Pose::Look03, false, true);
  bear.ContralPeopleAnimation(Pose::Look04, false, false);
  bear.ContralPeopleAnimation(Pose::Respiratory, true, false);
}

}  // namespace

void ball::onPhysicsStep() {
  // A release on a button belongs to the button, such as the pause's "Play on", which lets play go on in that tick.
  if (!input::released() || input::overInterface() || turn().gameOver || launcherBubble() != object()) return;
  if (MGameSwitch::IsBanGameingClickShot) return;
  ThreadManager::UpdateCountDownTime();
  BallShot();
}

bool ball::CheckIsCouldShot() {
  if (!Ball_ChangeColorBall::IsCoudShotBall()) {
    logError("不可点击");
  } else if (!MGameSwitch::GetGameLogicActiveStatue()) {
    logWarning("3");
  } else if (MGameSwitch::CloseLineOnAngle()) {
    logWarning("5");
  } else {
    return status() != GameState::Win;
  }
  return false;
}

bool ball::mayLeaveLauncher() const {
  const mainscript& controller = turn();
  const bool loaded = newBall && !launched && !setTarget && !controller.GetIsChangingBoost();
  const bool lastTurnOver =
      !controller.newBall2 && !controller.DestoryCoring() && creatorBall::Instance->GetCoundShot();
  const bool levelGoesOn = takesShots() && !controller.gameOver && !controller.GetRoundModeWinBanClick();
  return loaded && lastTurnOver && levelGoesOn && LevelData::LimitAmount() >= 1;
}

bool ball::readyToFire() const {
  return mayLeaveLauncher() && Ball_ChangeColorBall::IsCoudShotBall() && MGameSwitch::GetGameLogicActiveStatue() &&
         !MGameSwitch::IsBanGameingClickShot && !MGameSwitch::LeadManager::IsBanChangeBall;
}

void ball::BallShot() {
  // Nothing left to shoot for: refused quietly, before the permission test logs its reasons.
  if (LevelData::LimitAmount() < 1 || turn().GetRoundModeWinBanClick()) return;
  if (!CheckIsCouldShot() || !mayLeaveLauncher()) return;
  const Vec2 pointer = Camera::main()->screenToWorld(input::position());
  DrawLine::GetDraswLine()->R_CountPointLogic();
  if (pointer.y <= kLowestRelease) return;

  launched = true;
  HadShoot = true;
  playLaunchSound();
  mFunctionManager::Instance().GameEffectAdd();
  // The aim goes on predicting for the next shot while this one flies. A fire bubble, armed just now or before,
  // lands nowhere.
  releasedFor_ = fireBall ? nullptr : GameBallPositionData::Instance().GetmNextBall;
  pushTowards(pointer);
  payForShot();
  bearThrows();

  const Ref<BoostMaskContral> overlay = BoostMaskContral::GetBoostMaskContral();
  ThisBallIsEffect = overlay->GetBoostType() != BoostType::None;
  if (!ThisBallIsEffect) orderBubble(object(), kShotOrder);
  // The aim follows a line without width, so the field makes room for the shot to follow it too. A shot that the aim
  // sends past a wheel comes down on it wherever it may, and meets it as it stands, without slipping between bubbles.
  if (overlay->GetBoostType() != BoostType::FireBallBoost && (releasedFor_ || !onWheel())) {
    AllMeshsData::Instance().UpdateBallsCircleRadius(kRadiusDuringShot);
  }
  overlay->GetBoostType(BoostType::None);
  closeTurn();
  if (fireBall) {
    GameBallPositionData::Instance().GetmNextBall = nullptr;
    overlay->BanPanel();
  }
}

void ball::playLaunchSound() const {
  AudioManager& audio = AudioManager::Instance();
  if (fireBall) {
    audio.PlaySound(AudioEnum::FireBubble);
  } else if (object().tag() == BallString::BallTagString) {
    audio.PlaySound(AudioEnum::rainbowExplode);
  } else {
    audio.PlayByName("shootbubble", nullptr, kShotVolume, kShotPitch, false);
  }
}

void ball::pushTowards(Vec2 pointer) {
  target = pointer;
  setTarget = true;
  if (!fireBall) circle()->enabled(true);
  circle()->trigger(false);
  const Vec2 pull = pointer - object().position();
  if (std::exchange(MGameSwitch::IsShotFristBall, true)) body()->mass = glm::dot(pull, pull) * kMassPerSquaredPull;
  // The speed that the pull would give it in one step, governed already in that step: the launch carries it no
  // further than any later step, and it cannot leap over what lies just beyond the launcher.
  const Vec2 pushed = pull / body()->mass * kTickSeconds;
  body()->velocity = speedIsGoverned() ? governedVelocity(pushed) : pushed;
}

void ball::payForShot() const {
  if (std::exchange(turn().BallIsBoost, false)) {
    MUmengManage::Instance().Use(fireBall ? "fireball" : "colorball", 1, 0);
  } else {
    LevelData::LimitAmount(LevelData::LimitAmount() - 1);
  }
}

// Nothing may be shot, swapped or scrolled until this shot has been resolved.
void ball::closeTurn() {
  mainscript& controller = turn();
  controller.newBall = object();
  controller.newBall2 = object();
  controller.ShotBallNumberUpdate();
  controller.GetBoxCatapult_Grid()->LastShotBall = object();
  controller.GetBoxSecond_Grid()->CouldCreatBall(true);
  controller.GetBoxSecond_Grid()->ResetBoxSecond();
  GameBallPositionData::Instance().ShotBall = object();

  creatorBall& builder = *creatorBall::Instance;
  builder.BanShowLogic();
  builder.IsStopBall = false;
  builder.GetCoundShot(false);
  MGameSwitch::LeadManager::UnCouldChangeBall();
  Ball_ChangeColorBall::ChangeColor_BanShotBall_true();
  if (const auto scroll = findObject<CheckMeshMove>("StartFallMesh")) scroll->IsCouldMove = false;

  DrawLine::GetDraswLine()->ResetNextBall();
  ShotBallBGAnimation::GetShotBallBG()->CloseBallBGAnimation();
}

void ball::PushBallAFterWin() {
  box()->size(kStoppedBox);
  setTarget = true;
  target = Vec2(0);
  after(kBonusFlightTime, [this] { StartFall(); });
}
