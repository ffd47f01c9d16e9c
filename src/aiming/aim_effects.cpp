/*
 * Shows and hides what the player sees while aiming: the target marker, the effects at the path's
 * end points and the solid lines. Two flags remember which effects are running, so emitters are
 * started or stopped only on a change, while positions may be set at any time. The lines are four
 * polylines, a halo and a core for each segment. The second segment starts where the first one was
 * drawn to, so the first has to be set before drawSecondSegment.
 */
#include <cmath>

#include "aiming/aim.h"
#include "aiming/aim_state.h"
#include "aiming/booster_overlay.h"
#include "board/game_switches.h"
#include "engine/render/particles.h"

namespace {

constexpr char kEndPointEffects[] = "PropLightPointEffect";

void emit(const Object& effect, bool on) {
  for (const Ref<Particles>& emitter : effect.getAllInTree<Particles>()) on ? emitter->play() : emitter->stop();
}

void SetLineRenderList(Polyline& line, int index, Vec2 point) {
  // A point that is not a number is skipped and the line keeps its old one.
  if (!std::isnan(point.x) && !std::isnan(point.y)) line.points.at(index) = point;
}

}  // namespace

Ref<Object> DrawLine::GetmTargetPoint() {
  // A failed lookup is tried again on the next call, and callers skip their work on null.
  if (!mTargetPoint) mTargetPoint = findObject("Vfx_LaunchEffect_Target");
  if (!mTargetPoint) logWarning("this is null or UnActive");
  return mTargetPoint;
}

void DrawLine::ShowTargetPoint(Vec2 point) {
  if (const Ref<Object> effect = GetmTargetPoint()) effect->position(point);
}

void DrawLine::ShowTargetPoint() {
  if (!MGameSwitch::GetIsShowPreviewPosition || HadShowTargetPoint || !aim::launcherBubble()) return;
  if (const Ref<Object> effect = GetmTargetPoint()) {
    // Set only once the marker has been found, so a failed lookup does not block later attempts.
    HadShowTargetPoint = true;
    emit(*effect, true);
  }
}

void DrawLine::CloseTargetpoint() {
  // With the preview switched off the exchange is not reached, and the flag keeps its value.
  if (!MGameSwitch::GetIsShowPreviewPosition || !std::exchange(HadShowTargetPoint, false)) return;
  if (const Ref<Object> effect = GetmTargetPoint()) emit(*effect, false);
}

void DrawLine::ShowPropLightPoint(Vec2 one, Vec2 two) {
  if (BoostMaskContral::GetBoostMaskContral()->GetBoostType() == BoostType::None) return;
  const Ref<Object> ends = findObject(kEndPointEffects);
  ends->child(0)->position(one);
  ends->child(1)->position(two);
  // The ends move on every call, but the emitters start only on the first one after a hide.
  if (!std::exchange(PropLightPointStatue, true)) emit(*ends, true);
}

void DrawLine::HideProplightPoint() {
  if (std::exchange(PropLightPointStatue, false)) emit(*findObject(kEndPointEffects), false);
}

const std::vector<Ref<Polyline>>& DrawLine::GetList_LR() {
  if (List_LR.empty()) {
    // The order counts: setLinePoint takes 0 and 1 as the halos and 2 and 3 as the cores of the
    // first and second segment.
    for (const char* name : {"Line", "Line2", "Line2 (1)", "Line2 (2)"}) List_LR.push_back(findObject<Polyline>(name));
  }
  return List_LR;
}

// The solid lines belong to the boosters; without one they collapse to nothing.
void DrawLine::setLinePoint(Segment segment, int index, Vec2 point) {
  // Both ends then lie at the origin, which leaves a line without length.
  if (!MGameSwitch::GetGameShowLine()) point = Vec2{0};
  const size_t halo = segment == Segment::First ? 0 : 1;
  const size_t core = halo + 2;
  SetLineRenderList(*GetList_LR()[halo], index, point);
  SetLineRenderList(*GetList_LR()[core], index, point);
}

void DrawLine::drawSecondSegment() {
  // Read back from the first halo instead of waypoints, so the segments still meet when that point
  // was skipped or collapsed.
  setLinePoint(Segment::Second, 0, GetList_LR().front()->points.at(1));
  setLinePoint(Segment::Second, 1, waypoints[2]);
}

void DrawLine::Showline() {
  for (const Ref<Polyline>& line : GetList_LR()) line->enabled(true);
}

void DrawLine::Closeline() {
  for (const Ref<Polyline>& line : GetList_LR()) {
    line->enabled(false);
    // Two points have to remain, because SetLineRenderList writes to indices 0 and 1 with at().
    line->points.assign(2, Vec2{0});
  }
  HideProplightPoint();
}
