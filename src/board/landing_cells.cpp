/*
 * Predicts the landing cell by searching the cell list around a point, and remembers the answer
 * between calls. GetmMesh tries a small window first and may widen it; lastFreeCellAround does
 * each search, using the cached Grid of a cell to see who occupies it. The list must be filled
 * before a search can find anything.
 */
#include "board/landing_cells.h"

#include "aiming/aim.h"
#include "board/grid.h"
#include "board/level_data.h"
#include "common/shot_rule.h"

namespace {

// The window in which a free cell is looked for. While the player aims it grows in height until it holds one.
constexpr float mMeshDistance = 0.5f;
constexpr float kWindowStep = 0.25f;
constexpr float kTallestWindow = 2;

}  // namespace

GameBallPositionData& GameBallPositionData::Instance() {
  static GameBallPositionData instance;
  return instance;
}

// Assigns a fresh value to the same object, so references from Instance stay valid but the cells,
// cache and prediction are gone.
void GameBallPositionData::Reset() { Instance() = GameBallPositionData(); }

Ref<Grid> GameBallPositionData::GetMeshGrid(Ref<Object> cell) {
  // One lookup serves both cases: the component is fetched only when the cell is new to the map.
  const auto [entry, isNew] = Dic_mesh_grid.try_emplace(cell);
  if (isNew) entry->second = cell->get<Grid>();
  return entry->second;
}

Ref<Object> GameBallPositionData::GetTopBorder() {
  if (!EampTopBorderPos) EampTopBorderPos = findObject("TopBorder")->child(0);
  return EampTopBorderPos;
}

Ref<Object> GameBallPositionData::lastFreeCellAround(Vec2 point, float halfHeight, bool soapIsFree) {
  const bool onWheel = LevelData::Mode == ModeGame::Rounded;
  for (auto cell = mList_Meshdata.rbegin(); cell != mList_Meshdata.rend(); ++cell) {
    const Vec2 centre = (*cell)->position();
    if (std::abs(centre.y - point.y) >= halfHeight || std::abs(centre.x - point.x) >= mMeshDistance) continue;
    if (!onWheel && centre.y > GetTopBorder()->position().y) continue;
    const Ref<Object> occupant = GetMeshGrid(*cell)->Busy();
    if (!occupant || (soapIsFree && letsAShotThrough(occupant->tag()))) return *cell;
  }
  return {};
}

Ref<Object> GameBallPositionData::GetmMesh(Vec2 point, bool IsTopBorder, bool isSoap) {
  Ref<Object> found = lastFreeCellAround(point, kWindowStep, isSoap);
  if (!found && !DrawLine::GetDraswLine()->DrawLineUp) {
    // The first window was 0.25 high to each side. The next is 0.5, or 0.75 for soap, and grows by
    // 0.25 up to and including 2. Cells holding soap count as free in the first window only.
    const float secondWindow = (isSoap ? 3 : 2) * kWindowStep;
    for (float halfHeight = secondWindow; !found && halfHeight <= kTallestWindow; halfHeight += kWindowStep) {
      found = lastFreeCellAround(point, halfHeight, false);
    }
  }
  if (found) {
    GetmNextBall = found;
    IsShow = !IsTopBorder;
  }
  // With nothing found, both fields keep their last values: after a hit at the top border the
  // result stays null until a cell is found away from it.
  return IsShow ? GetmNextBall : nullptr;
}

std::vector<Ref<Object>> GameBallPositionData::GetNearMesh(Vec2 point, float distance) const {
  std::vector<Ref<Object>> near;
  for (const Ref<Object>& cell : mList_Meshdata) {
    if (glm::distance(cell->position(), point) < distance) near.push_back(cell);
  }
  return near;
}
