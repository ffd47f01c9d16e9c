/*
 * Moves the map's camera with one finger and keeps its view inside Bounds. Each frame a touch goes
 * to follow, which drags the camera and remembers the last speed; once the finger is up, glide
 * lets that speed die away. All movement ends in SetPosition, the one place that applies the
 * limits. The ban and the two click positions are static, so menu parts and level buttons can use
 * them without a camera at hand.
 */
#include "shell/map_camera.h"

#include "aiming/finger_tips.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"
#include "progress/game_data.h"

namespace {

constexpr float kTapSlopPixels = 6;
constexpr float kGlideDamping = 10;  // per second
constexpr float kGlidePixelsPerUnit = 60;
constexpr float kRestingSpeed = 0.01f;
// Screen pixels that the counters along the top, with a level's pin, and the banner along the bottom cover.
constexpr float kCoveredAbove = 300;
constexpr float kCoveredBelow = 170;

}  // namespace

void MapCamera::isBanMove(bool ban) {
  // A ban always takes effect; lifting it is ignored while the task guide is showing.
  if (ban || !FingerTipManger::Instance().IsShowUnLockTaskLead) mIsBanMove = ban;
}

bool MapCamera::Moving() {
  logWarning("({}, {}) ({}, {})", ClickDownPos.x, ClickDownPos.y, ClickPos.x, ClickPos.y);
  // From (100, 200) to (103, 204) is 5 pixels and still a tap; 7 pixels straight up is not.
  return glm::distance(ClickDownPos, ClickPos) > kTapSlopPixels;
}

void MapCamera::SetPosition(Vec2 position) {
  const Vec2 halfView = object().get<Camera>()->view().size() * 0.5f;
  // The camera sits at the centre of its view, so the limits shrink by half a view: a view 10 high
  // in bounds from 0 to 20 keeps y between 5 and 15.
  const Vec2 bounded = glm::min(glm::max(position, Bounds.min + halfView), Bounds.max - halfView);
  if (bounded != object().position()) object().position(bounded);
}

void MapCamera::onStart() {
  // A height of exactly 0 means that no position was kept, and the camera stays where the scene
  // put it.
  if (GetGameData::LastMapCameraPos.y == 0) return;
  logError("The map returns to height {}", GetGameData::LastMapCameraPos.y);
  SetPosition(GetGameData::LastMapCameraPos);
  if (keepInSight) bringIntoSight(*keepInSight);
}

// Moves the view no further than it takes.
void MapCamera::bringIntoSight(Vec2 spot) {
  const Ref<Camera> camera = object().get<Camera>();
  const Vec2 view = camera->view().size();
  // A view 12 units high on 1200 pixels gives 0.01 units per pixel. With the camera at height 0,
  // the clear band runs from -4.3 to 3, and a spot at 5 moves the view up by 2.
  const float unitsPerPixel = view.y / screen::size().y;
  const float top = object().position().y + view.y / 2 - kCoveredAbove * unitsPerPixel;
  const float bottom = object().position().y - view.y / 2 + kCoveredBelow * unitsPerPixel;
  Vec2 position = object().position();
  if (spot.y > top) position.y += spot.y - top;
  if (spot.y < bottom) position.y -= bottom - spot.y;
  SetPosition(position);
}

void MapCamera::onFrame() {
  if (const std::optional<Touch> touch = input::touch()) {
    if (!mIsBanMove) follow(*touch);
  } else if (!touched) {
    glide();
  }
}

// Applies the limits once more after the frame's updates, in case the position or the view's size
// changed outside SetPosition.
void MapCamera::onLateFrame() { SetPosition(object().position()); }

void MapCamera::follow(const Touch& touch) {
  switch (touch.phase) {
    case Touch::Phase::Began:
      touched = true;
      deltaV = {0, 0};
      ClickDownPos = ClickPos = touch.position;
      break;
    case Touch::Phase::Moved:
      drag(touch.position - touch.delta, touch.position);
      // Negated because the camera travels against the finger, as in drag.
      deltaV = -touch.delta;
      ClickPos = touch.position;
      break;
    case Touch::Phase::Ended: touched = false; break;
    case Touch::Phase::Stationary: break;
  }
}

void MapCamera::drag(Vec2 from, Vec2 to) {
  if (input::overInterface()) return;
  const Ref<Camera> camera = object().get<Camera>();
  SetPosition(object().position() + camera->screenToWorld(from) - camera->screenToWorld(to));
}

void MapCamera::glide() {
  if (glm::length(deltaV) < kRestingSpeed) return;
  // Takes off a share of the speed, not a fixed amount: a tick of 0.02 seconds would leave 80
  // percent.
  deltaV -= deltaV * kTickSeconds * kGlideDamping;
  SetPosition(object().position() + deltaV / kGlidePixelsPerUnit);
}

void ClickUILimitMapMove::onStart() {
  const Ref<PressTrigger> trigger = object().getOrAdd<PressTrigger>();
  trigger->down.connect([] { MapCamera::isBanMove(true); });
  trigger->up.connect([] { MapCamera::isBanMove(false); });
}
