#include "aiming/booster_overlay.h"
#include "board/cell_model.h"
#include "board/game_switches.h"
#include "board/grid.h"
#include "board/landing_cells.h"
#include "board/level_builder.h"
#include "board/screen_fit.h"
#include "common/layers.h"
#include "common/shot_rule.h"
#include "play/ball.h"
#include "play/running_level.h"
#include "play/shot_sizes.h"
#include "play/shot_speed.h"
#include "progress/player_store.h"
#include "specials/base_ball.h"

using namespace play;

namespace {

constexpr float kWallMargin = 0.5f;
constexpr float kWallLockTime = 0.1f;
constexpr float kFireFloor = -10;
constexpr float kFireGapBelowWheelTop = 1;
constexpr float kSnapReach = 1.2f;
constexpr float kSnapTime = 0.03f;
constexpr float kFallsBelow = -4.15f;

// Soap lets a shot through, and a bubble that has popped or begun to fall touches nothing. With no neighbour left to
// stop it, a shot takes its cell at once.
bool stopsAShot(Ref<Object> cell) {
  const Ref<Object> occupant = occupantOf(cell);
  return isLiveBubble(occupant) && !letsAShotThrough(occupant->tag());
}

}  // namespace

void ball::onFrame() {
  if (turn().gameOver) return;
  if (stopedBall) return handOver();
  if (!setTarget) return;
  clampSpeed();
  triggerEnter();
  if (fireBall && !Destroyed && fireHasLeftField()) FireDestroyLogic();
}

void ball::onLateFrame() {
  AutoFlyTargetBallPos();
  CountPosition();
}

bool ball::speedIsGoverned() const { return !turn().isPaused && turn().dropDownTime < gameTime(); }

void ball::clampSpeed() {
  if (speedIsGoverned()) body()->velocity = governedVelocity(body()->velocity);
}

// The borders that the physics does not see to: the floor, the walls for a fire bubble, and a wheel's ceiling.
void ball::triggerEnter() {
  const mainscript& controller = turn();
  const Vec2 position = object().position();
  if (position.y <= controller.bottomBorder && target.y < 0) {
    growUp();
    StopBall(false);
    return endTurnWithoutLanding();
  }

  Vec2& velocity = body()->velocity;
  if (fireBall && !touchedSide) {
    if (position.x + kWallMargin <= controller.leftBorder && target.x < 0) {
      logInfo("trigger ({:.1f}, {:.1f})", velocity.x, velocity.y);
      mirrorAtWall();
    } else if (position.x - kWallMargin >= controller.rightBorder && target.x > 0) {
      mirrorAtWall();
    }
  }
  if (onWheel() && position.y >= controller.topBorder && velocity.y > 0 && !touchedTop) {
    touchedTop = true;
    velocity.y = -velocity.y;
  }
}

void ball::mirrorAtWall() {
  touchedSide = true;
  after(kWallLockTime, [this] { CanceltouchedSide(); });
  target.x = -target.x;
  body()->velocity.x = -body()->velocity.x;
}

void ball::CanceltouchedSide() {
  touchedSide = false;
  logInfo("ball:CanceltouchedSide()");
}

bool ball::fireHasLeftField() const {
  const float ceiling = onWheel() ? turn().TopBorder->at("Top")->position().y - kFireGapBelowWheelTop
                                  : GameScreenFit::GetFireballshotLimit();
  const float y = object().position().y;
  return y <= kFireFloor || y >= ceiling;
}

// Near the predicted cell the shot is drawn onto it, and stops there at the contact that follows.
void ball::AutoFlyTargetBallPos() {
  if (!HadShoot || !setTarget || IsStartMove || fireBall) return;
  const Ref<Object> predicted = aimedCell();
  if (!predicted) return;

  const Vec2 cell = predicted->position();
  const bool hasPassedIt = !onWheel() && object().position().y >= cell.y;
  if (!hasPassedIt && glm::distance(object().position(), cell) >= kSnapReach) return;
  if (cell.x < kParkedLeftOf) return DelayUpdateRidus();

  IsStartMove = true;
  consumeSoapAhead(glm::distance(object().position(), cell));
  snap_ = tween::move(object(), cell, kSnapTime).then([this] { finishSnap(); });
}

// The snap would otherwise jump over soap that the aim passes through.
void ball::consumeSoapAhead(float distance) {
  const Vec2 from = object().position();
  const Vec2 to = from + unit(body()->velocity) * distance;
  for (const CastHit& hit : physics::castLine(from, to, layerMask(layer::kBall))) {
    if (!letsAShotThrough(hit.object->tag())) return;
    consumeSoap(*hit.object);
  }
}

void ball::finishSnap() {
  const Ref<Object> predicted = aimedCell();
  if (predicted) object().position(predicted->position());
  DelayUpdateRidus();
  if (!predicted) {
    EampCollider2d = false;
    return;
  }

  // It waits in its cell for the contact with its neighbours. Flying on, a shot that grazed the bubble it was aimed
  // past, or that was drawn aside onto its cell, would leave them behind and land wherever it next struck.
  body()->velocity = Vec2(0);
  const AllMeshsData::Objects beside = AllMeshsData::Instance().GetNearObjcet(predicted);
  if (const auto holder = std::ranges::find_if(beside, stopsAShot); holder != beside.end()) {
    // A wheel's bubbles stop just short of the cells beside them: no contact would come, so it meets one now.
    if (onWheel()) return touchBubble(*occupantOf(*holder));
    // A neighbour that it has been touching since before the snap brings no new contact.
    EampCollider2d = false;
  } else {
    placeOnPredicted(predicted);
    StopBall(true);
  }
}

// Unless it has been taken meanwhile; then the shot takes the free cell nearest to where it stops.
Ref<Object> ball::aimedCell() const {
  const bool free = releasedFor_ && GameBallPositionData::Instance().GetMeshGrid(releasedFor_)->TakesAShot();
  return free ? releasedFor_ : nullptr;
}

void ball::DelayUpdateRidus() {
  snap_.stop();
  MGameSwitch::CloseLineOnAngle(false);
  box()->size(kSnappedBox);
  circle()->radius(kRadiusAtRest);
  AllMeshsData::Instance().UpdateBallsCircleRadius(kRadiusAtRest);
}

void ball::CountPosition() {
  if (object().layer() != layer::kShot || object().position().y >= kFallsBelow) return;
  const bool wasShot = HadShoot && setTarget;
  if (wasShot) DelayUpdateRidus();
  StartFall();
  if (wasShot) endTurnWithoutLanding();
}

void ball::endTurnWithoutLanding() {
  GameBallPositionData::Instance().GetmNextBall = nullptr;
  creatorBall::Instance->IsStopBall = true;
  if (ThisBallIsEffect) {
    BoostMaskContral::GetBoostMaskContral()->HidePanel();
    InitScript::Instance->UsingBoostTypeNumber(-1);
  }
  turn().OverrideDestroyAloneBall(object());
}
