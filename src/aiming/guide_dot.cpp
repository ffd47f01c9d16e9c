#include "aiming/guide_dot.h"

#include <glm/geometric.hpp>

#include "aiming/aim.h"
#include "aiming/aim_state.h"
#include "board/game_constants.h"
#include "board/game_switches.h"
#include "engine/animation/tween.h"
#include "engine/render/drawable.h"
#include "shell/function_manager.h"
#include "specials/color_changer.h"

namespace {

constexpr int kMoveTicks = kTicksPerSecond / 2;  // from one stop to the next
constexpr int kColorTicks = kTicksPerSecond / 10;
constexpr int kFirstShowTicks = kTicksPerSecond / 10;
constexpr float kHalfWall = 0.5f;
constexpr float kArrowClearance = 0.1f;

}  // namespace

void OverridePointMove::board(Conveyor conveyor, size_t stop, Ref<Object> arrow) {
  Dic_waypoint = std::move(conveyor);
  mBallShotPoint = arrow;
  jumpTo(stop);
}

const OverrideGuideLine::Waypoint* OverridePointMove::GetWaypointData(size_t key) const {
  return key < Dic_waypoint->size() ? &(*Dic_waypoint)[key] : nullptr;
}

void OverridePointMove::onStart() {
  const Ref<Object> stage = findObject("MainCameraObject");
  mTwoPoints = stage->at("GuidePoints/TwoPoints");
  mLeftBorder = stage->at("LeftBorder");
  mRightBorder = stage->at("RightBorder");
  mTopBorder = findObject("TopBorder");
  mPrefabPoint = findObject("-Meshes/PrefabPoint");
  PointerSprite = object().get<Sprite>();
  PointerChiSprite = object().at<Sprite>("around");
  rim_ = object().at<Sprite>("rim");
  OverrideGuideLine::GuideLineObservable::add(*this);
}

void OverridePointMove::onLateFrame() {
  if (!mBallShotPoint) return;
  if (age_ % kColorTicks == 0) PointSpriteColor_show = aim::launcherColor().value_or(PointSpriteColor_show);
  if (age_ % kMoveTicks == 0) moveOn();
  ++age_;

  const bool visible = guideIsShown() && liesOnPath();
  if (visible && visibleTicks_ < kFirstShowTicks) {
    ++visibleTicks_;
  } else {
    paint(visible);
  }
}

void OverridePointMove::jumpTo(size_t stop) {
  waypointNumber = stop;
  object().parent(GetWaypointData(stop)->path, Keep::Local);
  object().localPosition({0, GetWaypointData(stop)->y});
}

void OverridePointMove::moveOn() {
  if (!GetWaypointData(waypointNumber + 1)) jumpTo(0);
  const OverrideGuideLine::Waypoint& next = *GetWaypointData(++waypointNumber);
  // The chains meet at their roots, so a dot that changes over there keeps its place.
  if (object().parent() != next.path) object().parent(next.path, Keep::Local);
  tween::moveLocalY(object(), next.y, kMoveTicks * kTickSeconds).ease(Ease::Linear);
}

bool OverridePointMove::guideIsShown() const {
  return IsShowAll && MGameSwitch::IsAllowShowPoint && !MGameSwitch::CloseLineOnAngle() &&
         !MGameSwitch::IsBanGameingClickShot && !aim::suspended() && Ball_ChangeColorBall::IsCoudShotBall() &&
         mFunctionManager::Instance().GetmGameEffecting() == mFunctionManager::GameEffectType::None;
}

bool OverridePointMove::liesOnPath() const {
  const Vec2 here = object().position();
  const Vec2 arrow = mBallShotPoint->position();
  if (here.y > mPrefabPoint->position().y || here.y > mTopBorder->position().y) return false;
  if (here.y < arrow.y || glm::distance(here, arrow) < kArrowClearance) return false;
  if (object().parent() != mTwoPoints) return true;
  return here.x >= mLeftBorder->position().x + kHalfWall && here.x <= mRightBorder->position().x - kHalfWall;
}

void OverridePointMove::paint(bool visible) {
  const float alpha = visible ? 1.0f : 0.0f;
  PointerSprite->color = visible ? PointSpriteColor_show : kTransparent;
  PointerChiSprite->color = kBlack.withAlpha(alpha);
  rim_->color = kWhite.withAlpha(alpha);
}

void FollPointStatue::onFrame() {
  waited_ += kTickSeconds;
  if (waited_ < TimeDistance) return;
  waited_ = 0;
  object().get<Sprite>()->enabled(object().parent()->get<Sprite>()->enabled());
}

void LinePoint::onStart() { object().position(DrawLine::waypoints[0]); }

void LinePoint::onFrame() {
  object().get<Sprite>()->enabled(startPoint != nextPoint);
  const float stride = GameProperties::GamePointSpeed * kTickSeconds;
  const Vec2 way = nextPoint - object().position();
  object().position(glm::length(way) <= stride ? startPoint : object().position() + unit(way) * stride);
}
