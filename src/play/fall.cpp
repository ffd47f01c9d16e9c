/*
 * Takes a bubble out of the field and turns it into a falling physics body. HadFall lets the fall
 * start once, and a special bubble or a playing element effect can hold it back before the field
 * is touched. Leaving the field always comes before gravity, even where a delay lies between the
 * two. The bubble then ends in SplashDestroy() or, if it gets far enough down, in the periodic
 * check that was started with its fall.
 */
#include "board/game_constants.h"
#include "board/game_switches.h"
#include "board/landing_cells.h"
#include "common/layers.h"
#include "engine/render/drawable.h"
#include "play/ball.h"
#include "play/goal_flight.h"
#include "play/running_level.h"
#include "shell/switches.h"
#include "specials/bee_hits.h"
#include "specials/elements.h"

using namespace play;

namespace {

constexpr int kOrderLift = 2;  // in front of the bubbles that stay
constexpr float kFallingRadius = 0.3f;
constexpr float kSidewaysKick = 5.1f;
constexpr float kWellBelowCups = -14;
constexpr float kLostCheckPeriod = 0.5f;
constexpr float kGoalFlightSpin = -10;

}  // namespace

void ball::StartFall() {
  if (GameBallPositionData::Instance().ShotBall == object()) {
    MGameSwitch::CloseLineOnAngle(false);
    MGameSwitch::LeadManager::CouldChangeBall();
  }
  breakIce();
  // The flag is set before the tests below, so a bubble that a special or a playing effect holds
  // back here still counts as fallen, and a later call ends at this line.
  if (std::exchange(HadFall, true)) return;
  if (specialTakesOver() || AddElement::Instance().GetBallIsPlayingEffect(object())) return;
  leaveField();
  giveToGravity();
}

// Lightning takes only the ice off a frozen bubble.
void ball::StartFall(float delayTime, bool IsLightning, float iceCubeDelaytime) {
  // The flag is spent by the first lightning strike, ice or not. Without ice that strike goes on
  // to the fall; with ice, only a later one does.
  if (IsLightning && !std::exchange(IsCleanIceCube, true) && iceCover()) {
    if (iceCubeDelaytime <= 0) return breakIce();
    after(iceCubeDelaytime, [this] { breakIce(); });
    return;
  }
  breakIce();
  if (HadFall) return;
  if (specialTakesOver()) {
    HadFall = true;
    return;
  }
  // HadFall is still unset here, so a later call can start the fall once the effect is over.
  if (AddElement::Instance().GetBallIsPlayingEffect(object())) return;
  HadFall = true;
  leaveField();
  if (delayTime <= 0) return giveToGravity();
  after(delayTime, [this] { giveToGravity(); });
}

// Its cell goes on naming it until it is removed.
void ball::leaveField() {
  object().get<Sprite>()->sortingOrder += kOrderLift;
  object().at<Sprite>("chi")->sortingOrder += kOrderLift;
  enabled(false);
  setTarget = false;

  leaveGoalStar();
  if (isTarget && LevelData::Mode == ModeGame::Animals) startRoutine(FlyToTarget());
  if (isTarget && LevelData::Mode == ModeGame::CleanAllBall) {
    logInfo("ModeGame.CleanAllBall：该模式为清除界面中的所有Ball，所有暂时不做任何处理");
  }
  // Must precede the new tag below: tally() files the bubble under the tag it has now.
  takeOffCount();
  tally();
  object().tag(BallString::BallTagString);
  object().parent(findObject("StartFallMesh"));
  object().layer(layer::kFalling);
}

void ball::giveToGravity() {
  // A bubble that falls in the frame of its landing still has its old body, which is about to be taken off.
  const Ref<Body> old = body();
  const Ref<Body> physical = old && old->enabled() ? old : object().add<Body>();
  physical->kinematic = false;
  physical->gravityScale = VersionUpdateSwitch::GetBallFallSpeed();
  physical->velocity.x += gameRandom().between(-kSidewaysKick, kSidewaysKick);

  // The circle takes over from the box, as a solid collider and not a trigger.
  box()->enabled(false);
  const Ref<CircleCollider> rim = circle();
  rim->enabled(true);
  rim->trigger(false);
  rim->radius(kFallingRadius);
  rim->surface(turn().HitMaterial.at(1));
  falling = true;
  startRoutine(removeBelowCups());
}

// One that misses every cup would block its cell for good.
Routine ball::removeBelowCups() {
  while (object().position().y > kWellBelowCups) co_await seconds(kLostCheckPeriod);
  // The score record is found by the bubble's name, so it is dropped while the object still
  // exists.
  BugScore::RemoveBallScore(object().name());
  EffectManger::Instance().RecoverBallEffect(object());
  object().remove();
}

Routine ball::FlyToTarget() {
  logInfo("ball:FlyToTarget()");
  mainscript& controller = turn();
  // Stops at the total: with 3 targets, a fourth arrival leaves the counter at 3.
  if (controller.TargetCounter1 < controller.TotalTargets) ++controller.TargetCounter1;
  logError(">>");
  co_await flyToGoal(object(), kGoalFlightSpin);
  object().remove();
}

void ball::SplashDestroy() {
  // leaveField() clears setTarget, so a bubble dropped from the field does not empty newBall2
  // under a shot in flight.
  if (setTarget) turn().newBall2 = nullptr;
  stopColliding();
  object().remove();
}
