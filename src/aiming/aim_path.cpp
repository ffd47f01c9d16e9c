/*
 * Traces the aim from this object's position towards `dir` and works out both the drawn line and
 * the cell where the shot would land. followPath walks the hits of one straight cast: a wall hands
 * over to reflectOff, while a soap bubble lets the walk go on to whatever lies behind it. After a
 * wall, RefractionHitData follows the mirrored path and calls itself at further walls. The steps
 * share waypoints, RayRefractionNumber, isPassSoap and TargetIsTopborder, so their order matters.
 */
#include "aiming/aim.h"
#include "aiming/aim_state.h"
#include "common/shot_rule.h"
#include "engine/render/drawable.h"

namespace {

constexpr float kGlanceReach = 10;
constexpr float kReflectionReach = 100;
constexpr float kLeastRisePerBounce = 0.5f;

bool isBubble(const CastHit& hit) { return hit.object->layer() == layer::kBall; }
bool letsTheShotThrough(const CastHit& hit) { return isBubble(hit) && letsAShotThrough(hit.object->tag()); }
bool isOrdinaryBubble(const CastHit& hit) { return isBubble(hit) && !letsTheShotThrough(hit); }
bool isCeiling(const CastHit& hit) { return hit.object->name() == "TopBorder"; }

// The ceiling counts as one too.
bool isWall(const CastHit& hit) {
  const std::string& name = hit.object->name();
  return hit.object->layer() == layer::kBorder && name != "GameOverBorder" && name != "borderForRoundedLevels";
}

// What lies ahead of a path from `start` once an upright wall at `middle` has mirrored it.
std::vector<CastHit> castMirrored(Vec2 start, Vec2 middle, float reach) {
  // Only the sideways part is turned round. From start (0, 0) to middle (3, 4) the path goes on
  // along (-3, 4), or (-0.6, 0.8) as a unit.
  const Vec2 direction = unit({start.x - middle.x, middle.y - start.y});
  return physics::castLine(middle, middle + direction * reach, aim::kObstacles);
}

}  // namespace

void DrawLine::followPath() {
  const Vec2 start = object().position();
  waypoints[0] = start;
  setLinePoint(Segment::First, 0, start);
  isPassSoap = false;

  for (const CastHit& hit : physics::castLine(start, start + unit(dir - start) * aim::kReach, aim::kObstacles)) {
    if (!isPassSoap) setLinePoint(Segment::First, 1, hit.point);
    RayRefractionNumber = 0;
    if (isWall(hit)) return reflectOff(hit);

    if (!isBubble(hit) && !isCeiling(hit)) {
      waypoints[1] = hit.point;
      waypoints[2] = ShowLightPoint2(start, hit.point);
      ShowTargetPoint(waypoints[2]);
      continue;
    }

    HideProplightPoint();
    if (!letsTheShotThrough(hit)) return isPassSoap ? endBehindSoap(hit) : endOn(hit);
    // The preview stays at the first soap bubble, although the shot goes on.
    if (!std::exchange(isPassSoap, true)) endOn(hit);
  }
}

// For a first soap bubble isPassSoap is already set when this runs, so the rainbow marks are
// cleared rather than placed around it.
void DrawLine::endOn(const CastHit& hit) {
  waypoints[1] = waypoints[2] = hit.point;
  drawSecondSegment();
  ShowTargetPoint(hit.point);
  ShowTargetPoint();
  SettingTargetPoint(hit, false, true);
}

void DrawLine::endBehindSoap(const CastHit& hit) {
  if (isCeiling(hit)) {
    SettingNextballPosition(hit.point, true);
  } else {
    // The last argument leaves the preview at the soap and counts soap cells as free. If no cell
    // is found, the one chosen at the soap stays.
    SettingTargetPoint(hit, false, false);
  }
}

void DrawLine::reflectOff(const CastHit& wall) {
  if (LineTurnPointFromMouse) setLinePoint(Segment::First, 1, dir);
  waypoints[1] = wall.point;
  waypoints[2] = ShowLightPoint2(waypoints[0], wall.point);

  refractionPointsList.clear();
  HitData end;
  RefractionHitData(end, waypoints[0], wall);
  CloseTargetpoint();

  const bool atCeiling = isCeiling(wall) || TargetIsTopborder;
  const bool previewAtEnd = !end.IsHitSoap() && !(atCeiling && isPassSoap);
  // The soap goes first because the next call overwrites the landing cell: the preview stays at
  // the soap while the shot is sent on to the end of the path.
  if (end.hitSoap) SettingTargetPoint(*end.hitSoap, false, true);
  if (end.hitBall) SettingTargetPoint(*end.hitBall, atCeiling, previewAtEnd);

  if (!refractionPointsList.empty()) waypoints[2] = refractionPointsList.front();
  drawSecondSegment();
  const std::vector<Vec2>& drawn = GetList_LR().back()->points;
  ShowPropLightPoint(drawn.at(0), drawn.at(1));
}

// Where the second aim line ends.
Vec2 DrawLine::ShowLightPoint2(Vec2 start, Vec2 middle) {
  // Without a hit the second line has no length.
  Vec2 end = middle;
  for (const CastHit& hit : castMirrored(start, middle, kGlanceReach)) {
    end = hit.point;
    TargetIsTopborder = isCeiling(hit);
    if (TargetIsTopborder || isOrdinaryBubble(hit)) break;
  }
  return end;
}

void DrawLine::RefractionHitData(HitData& data, Vec2 start, const CastHit& wall) {
  ++RayRefractionNumber;
  for (const CastHit& hit : castMirrored(start, wall.point, kReflectionReach)) {
    if (letsTheShotThrough(hit) && !data.hitSoap) data.hitSoap = hit;

    const bool endsHere = isOrdinaryBubble(hit) || isCeiling(hit);
    const bool atOtherWall = isWall(hit) && hit.object != wall.object;
    if (!endsHere && !atOtherWall) continue;

    // A further bounce must climb more than 0.5, or a nearly level path would go back and forth
    // between the walls many times. From a wall hit at y 3, one at 3.4 ends the path and one at 4
    // bounces again.
    if (endsHere || hit.point.y - wall.point.y <= kLeastRisePerBounce) {
      data.hitBall = hit;
    } else {
      refractionPointsList.push_back(hit.point);
      RefractionHitData(data, wall.point, hit);
    }
    return;
  }
}
