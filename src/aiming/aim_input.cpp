/*
 * Turns the state of the pointer into the state of aiming. onFrame decides whether aiming is on,
 * and onLateFrame then either follows the path or switches the target marker off. Changes go
 * through draw(bool), which keeps mDraw and DrawLineUp opposite and lets the bear return to rest
 * when aiming ends.
 */
#include "aiming/aim.h"
#include "aiming/aim_state.h"
#include "board/game_switches.h"
#include "engine/animation/clip_player.h"
#include "engine/input/input.h"
#include "shell/character_animation.h"
#include "specials/color_changer.h"

namespace {

using Pose = SpineAnimationManager::PeopleSpienStatue;

constexpr float kPreviewLingers = 0.5f;

bool bearShows(Pose pose) { return SpineAnimationManager::Instance().GetPeopleSpine()->current() == enumName(pose); }

void playBear(Pose once, Pose thenLooping) {
  SpineAnimationManager::Instance().ContralPeopleAnimation(once, false, true);
  SpineAnimationManager::Instance().ContralPeopleAnimation(thenLooping, true, false);
}

}  // namespace

Ref<DrawLine> DrawLine::GetDraswLine() {
  if (!mDrawline) mDrawline = findObject<DrawLine>("Line");
  return mDrawline;
}

void DrawLine::onStart() {
  // Until a path has been followed, the first segment runs 5 units straight up from this object.
  waypoints[0] = object().position();
  waypoints[1] = waypoints[0] + Vec2{0, 5};
  Closeline();
}

void DrawLine::draw(bool aiming) {
  mDraw = aiming;
  DrawLineUp = !aiming;
  if (!aiming) ResetPeopleStatue();
}

void DrawLine::onFrame() {
  // This goes before the pointer: a suspended aim ends even while the pointer is held, and without
  // the delayed reset that a release brings.
  if (aim::suspended() || !Ball_ChangeColorBall::IsCoudShotBall()) {
    if (mDraw) draw(false);
  } else if (input::held()) {
    if (!mDraw) draw(true);
  } else if (input::released()) {
    draw(false);
    // The landing preview stays for half a second after the release.
    after(kPreviewLingers, [this] { ResetNextBall(); });
  }
  if (!mDraw) ClealEffectPostion();
}

void DrawLine::onLateFrame() {
  if (!mDraw) {
    CloseTargetpoint();
  } else if (!MGameSwitch::IsBanGameingClickShot) {
    R_CountPointLogic();
  }
}

void DrawLine::R_CountPointLogic() {
  if (!MGameSwitch::GetGameLogicActiveStatue()) return;
  dir = aim::pointer();
  // dir is already updated here but lastMousePos is not, so movement is later judged against the
  // last pointer that got past this check.
  if (MGameSwitch::CloseLineOnAngle()) return;

  // exchange stores the new position and returns the old one. The path is followed even for a
  // still pointer; only the bear waits for movement.
  const bool pointerMoved = std::exchange(lastMousePos, dir) != dir;
  followPath();
  if (pointerMoved) PlayPeopleSpineAnimation();
}

void DrawLine::PlayPeopleSpineAnimation() {
  // The flag limits the look to once per aim, and the three poses named here are not interrupted.
  if (IsPlaiedPeopleSpine || bearShows(Pose::Se01) || bearShows(Pose::Se02) || bearShows(Pose::Sad)) return;
  IsPlaiedPeopleSpine = true;
  playBear(Pose::Look01, Pose::Look02);
}

void DrawLine::ResetPeopleStatue() {
  if (!std::exchange(IsPlaiedPeopleSpine, false)) return;
  // If the bear has meanwhile gone on to another pose, that one is left alone.
  if (bearShows(Pose::Look02)) playBear(Pose::Look05, Pose::Respiratory);
}
