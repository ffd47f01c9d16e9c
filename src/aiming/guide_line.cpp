#include "aiming/guide_line.h"

#include "aiming/aim_state.h"
#include "aiming/guide_dot.h"
#include "board/arithmetic.h"
#include "board/game_switches.h"
#include "engine/build/spawn.h"
#include "engine/input/input.h"
#include "specials/base_ball.h"
#include "specials/color_changer.h"

namespace {

constexpr float PointDistance = 0.5f;
constexpr int CreatFristNumber = 30;  // below the first chain's root, which has a dot too
constexpr int CreatSecondNumber = 30;
constexpr float SettingPaths_MaxTime = 1;  // between placements while the aim is still
constexpr float kFarHeight = 7;            // above everything that a dot could lead to

}  // namespace

void OverrideGuideLine::GuideLineObservable::add(Ref<OverridePointMove> dot) {
  std::erase(Listeners, nullptr);
  Listeners.push_back(dot);
}

void OverrideGuideLine::GuideLineObservable::Notif() {
  for (const Ref<OverridePointMove>& dot : Listeners) {
    if (dot) dot->Notif();
  }
}

void OverrideGuideLine::onStart() {
  const Ref<Object> stage = findObject("MainCameraObject");
  mOnePoints = stage->at("GuidePoints/OnePoints");
  mTwoPoints = stage->at("GuidePoints/TwoPoints");
  mBallShotPoint = stage->at("BallShotPoint");

  // The first chain hangs back from its root to the launcher; the second runs on from there.
  const auto conveyor = std::make_shared<std::vector<Waypoint>>();
  for (int step = -CreatFristNumber; step <= CreatSecondNumber; ++step) {
    conveyor->push_back({PointDistance * static_cast<float>(step), step <= 0 ? mOnePoints : mTwoPoints});
  }
  for (size_t stop = 0; stop < conveyor->size(); ++stop) GetPoint()->board(conveyor, stop, mBallShotPoint);
}

Ref<OverridePointMove> OverrideGuideLine::GetPoint() {
  return ShowPointList.emplace_back(spawn(PointPrefab)->add<OverridePointMove>());
}

void OverrideGuideLine::GetClickStatue(ClickStatue statue) {
  mClickStatue = statue;
  if (statue == ClickStatue::down || statue == ClickStatue::up) IsShowPoint(statue == ClickStatue::down);
}

void OverrideGuideLine::IsShowPoint(bool isshow) {
  for (const Ref<OverridePointMove>& dot : ShowPointList) dot->IsShowAll = isshow;
}

void OverrideGuideLine::onFrame() {
  if (input::pressed()) {
    GetClickStatue(ClickStatue::down);
    // The field may have changed since the last press, even if the angle has not.
    SettingPaths_time = SettingPaths_MaxTime;
  } else if (input::released()) {
    GetClickStatue(ClickStatue::up);
  }
  if (placementIsDue()) SettingPaths();
}

bool OverrideGuideLine::placementIsDue() {
  if (mClickStatue == ClickStatue::none || mClickStatue == ClickStatue::up) return false;
  if (MGameSwitch::IsBanGameingClickShot || MGameSwitch::CloseLineOnAngle()) return false;
  if (!Ball_ChangeColorBall::IsCoudShotBall()) return false;
  if (mOnePoints->localRotation() != mBallShotPoint->localRotation()) return true;

  SettingPaths_time += kTickSeconds;
  if (SettingPaths_time < SettingPaths_MaxTime) return false;
  SettingPaths_time = 0;
  return true;
}

void OverrideGuideLine::SettingPaths() {
  mOnePoints->localRotation(mBallShotPoint->localRotation());
  mTwoPoints->localRotation(-mBallShotPoint->localRotation());

  const Vec2 arrow = mBallShotPoint->position();
  const Vec2 pointer = aim::pointer();
  for (const CastHit& hit : physics::castLine(arrow, pointer + unit(pointer - arrow) * aim::kReach, aim::kObstacles)) {
    const std::string& name = hit.object->name();
    if (isLiveBubble(hit.object) || contains(name, "TopBorder")) {
      return moveChains({Arithmetic::GetEquationX(arrow.x, arrow.y, hit.point.x, hit.point.y, kFarHeight), kFarHeight});
    }
    if (name == "LeftBorder" || name == "RightBorder") {
      mClickStatue = ClickStatue::stay;
      return moveChains(hit.point);
    }
  }
}

void OverrideGuideLine::moveChains(Vec2 joint) {
  mOnePoints->position(joint);
  mTwoPoints->position(joint);
}
