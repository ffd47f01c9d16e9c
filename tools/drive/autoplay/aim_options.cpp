/*
 * Sweeps the launcher's angle from 20 to 160 degrees in half-degree steps and merges neighbouring
 * angles with the same result into one option. trace follows each angle as a ray with at most one
 * bounce, and nearestFree picks the cell where the shot comes to rest.
 */
#include "drive/autoplay/aim_options.h"

#include <numeric>

#include "board/hex_grid.h"

namespace autoplay {
namespace {

using Kind = FieldView::Kind;

constexpr float kWallX = 3.55f;
constexpr float kBubbleRadius = 0.35f;
constexpr float kFlattestAngle = 20;
constexpr float kAngleStep = 0.5f;
constexpr int kNowhere = -1;

// Soap lets a shot through, and its cell counts as free to land in.
bool stopsAShot(const FieldView::Cell& cell) { return cell.kind != Kind::Empty && cell.kind != Kind::Soap; }

int nearestFree(const FieldView& field, const std::vector<int>& candidates, Vec2 point) {
  int nearest = kNowhere;
  for (const int index : candidates) {
    const auto distance = [&](int cell) { return glm::distance(field.cells[cell].position, point); };
    if (!stopsAShot(field.cells[index]) && (nearest == kNowhere || distance(index) < distance(nearest)))
      nearest = index;
  }
  return nearest;
}

int landingAtCeiling(const FieldView& field, Vec2 point) {
  if (field.mode == ModeGame::Rounded) return kNowhere;
  std::vector<int> topRow(hex::kColumns);
  std::iota(topRow.begin(), topRow.end(), 0);
  return nearestFree(field, topRow, point);
}

AimOption trace(const FieldView& field, float angle) {
  const float ceiling =
      field.mode == ModeGame::Rounded ? INFINITY : field.cells.front().position.y + hex::kRowPitch / 2;
  Vec2 from = kLauncher;
  Vec2 direction = directionOf(angle);
  for (const bool banked : {false, true}) {
    // copysign picks the wall that the shot flies towards. After the bounce it starts at one wall
    // and heads for the other, 7.1 away.
    const float toWall = (std::copysign(kWallX, direction.x) - from.x) / direction.x;
    const float toCeiling = (ceiling - from.y) / direction.y;
    float reach = std::min(toWall, toCeiling);
    int struck = kNowhere;
    for (int index = 0; index < int(field.cells.size()); ++index) {
      if (!stopsAShot(field.cells[index])) continue;
      const Vec2 offset = field.cells[index].position - from;
      const float along = glm::dot(offset, direction);
      // Negative if the ray passes the bubble by. For one 2 straight ahead it is 0.1225, whose
      // root 0.35 puts the contact at 1.65. Each hit shortens reach, so the nearest wins in any
      // order of cells.
      const float depthSquared = kBubbleRadius * kBubbleRadius - glm::dot(offset, offset) + along * along;
      if (along < 0 || depthSquared < 0 || along - std::sqrt(depthSquared) >= reach) continue;
      reach = along - std::sqrt(depthSquared);
      struck = index;
    }
    from += direction * reach;
    if (struck != kNowhere) return {nearestFree(field, field.neighbours(struck), from), angle, kAngleStep, banked};
    if (toCeiling < toWall) return {landingAtCeiling(field, from), angle, kAngleStep, banked};
    direction.x = -direction.x;
  }
  return {kNowhere, angle, kAngleStep, true};
}

}  // namespace

std::vector<AimOption> aimOptions(const FieldView& field) {
  std::vector<AimOption> options;
  if (field.cells.empty()) return options;
  for (int step = 0; float(step) * kAngleStep <= 180 - 2 * kFlattestAngle; ++step) {
    const AimOption option = trace(field, kFlattestAngle + float(step) * kAngleStep);
    if (options.empty() || options.back().landing != option.landing || options.back().banked != option.banked) {
      options.push_back(option);
    } else {
      // Keeps angle in the middle of the run: 40, 40.5 and 41 become 40.5 with a width of 1.5.
      options.back().angle += kAngleStep / 2;
      options.back().width += kAngleStep;
    }
  }
  // Dropped only after the sweep, since a dead run in between keeps two runs to the same cell from
  // merging.
  std::erase_if(options, [](const AimOption& option) { return option.landing == kNowhere; });
  return options;
}

}  // namespace autoplay
