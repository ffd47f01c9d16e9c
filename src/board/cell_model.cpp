/*
 * Stores the field as a grid of cells and answers questions about rows, neighbours and bubbles.
 * Init() starts a level with an empty model, SetSquare() fixes its size and SetSquareData() fills
 * in the cells; the queries rely on that order. Cells lie in flat lists, row after row, and a map
 * leads from a cell object back to its position. Bubbles are read from the cells' occupants or
 * from the children of "-Ball", which need not agree at every moment.
 */
#include "board/cell_model.h"

#include "board/grid.h"
#include "board/hex_grid.h"
#include "engine/physics/physics.h"
#include "play/ball.h"
#include "specials/base_ball.h"

AllMeshsData& AllMeshsData::Instance() {
  static AllMeshsData instance;
  return instance;
}

// Assigns over the one instance, so references to it stay valid while the cells, the cached centre
// and the registered circles are all dropped.
void AllMeshsData::Init() { Instance() = AllMeshsData(); }

void AllMeshsData::SetSquare(int rows, int columns) {
  // The first size holds until the next Init(). A later one would no longer fit the indices
  // already in use.
  if (!mSquare.empty()) return;
  logWarning("SetSquare:{}:{}", rows, columns);
  mSquareRows = rows;
  mSquareColumns = columns;
  mSquare.resize(rows * columns);
  SquareGrid.resize(rows * columns);
}

void AllMeshsData::SetSquareData(int row, int column, Ref<Object> cell) {
  if (mSquare.empty()) return;
  const SquarePos position{row, column};
  // With 11 columns, row 2 and column 3 land at 2 * 11 + 3 = 25. An index past the end throws.
  mSquare.at(indexOf(position)) = cell;
  SquareGrid.at(indexOf(position)) = cell->get<Grid>();
  // A cell that is already known keeps its first position.
  Dic_SquarePos.try_emplace(cell, position);
}

std::optional<AllMeshsData::SquarePos> AllMeshsData::positionOf(Ref<Object> cell) const {
  const auto found = Dic_SquarePos.find(cell);
  if (found == Dic_SquarePos.end()) return std::nullopt;
  return found->second;
}

std::vector<AllMeshsData::SquarePos> AllMeshsData::neighboursOf(SquarePos position) const {
  // The steps depend on the row, because the rows of a hex grid are shifted against each other.
  const auto steps = hex::neighbourSteps(position.mrow);
  std::vector<SquarePos> neighbours;
  neighbours.reserve(steps.size());
  for (const hex::Step step : steps) {
    const int row = position.mrow + step.rows;
    const int column = position.mcolumns + step.columns;
    // Columns need their own check, as a bad one can still give a valid index: with 11 columns,
    // row 1 and column -1 would be cell 10, at the far end of row 0.
    if (row >= 0 && row < mSquareRows && column >= 0 && column < mSquareColumns) neighbours.push_back({row, column});
  }
  return neighbours;
}

AllMeshsData::Objects AllMeshsData::GetNearObjcet(Ref<Object> cell) const {
  Objects neighbours;
  GetNearObjcet(neighbours, cell);
  return neighbours;
}

// Adds to what the list already holds, so one list can gather the neighbours of several cells; a
// shared neighbour then appears more than once.
void AllMeshsData::GetNearObjcet(Objects& appendTo, Ref<Object> cell) const {
  const std::optional<SquarePos> position = positionOf(cell);
  if (!position) return;
  for (const SquarePos neighbour : neighboursOf(*position)) appendTo.push_back(mSquare[indexOf(neighbour)]);
}

AllMeshsData::Objects AllMeshsData::GetLineMesh(int row) const {
  Objects cells;
  for (const Ref<Grid>& cell : GetLineGrid(row)) cells.emplace_back(cell->object());
  return cells;
}

AllMeshsData::Objects AllMeshsData::GetLineBall(int row) const {
  Objects bubbles;
  for (const Ref<Grid>& cell : GetLineGrid(row)) {
    // Any occupant counts here, popped or falling ones too.
    if (cell->Busy()) bubbles.push_back(cell->Busy());
  }
  return bubbles;
}

std::vector<Ref<Grid>> AllMeshsData::GetLineGrid(int row) const {
  std::vector<Ref<Grid>> cells;
  cells.reserve(mSquareColumns);
  for (int column = 0; column < mSquareColumns; ++column) cells.push_back(SquareGrid.at(indexOf({row, column})));
  return cells;
}

AllMeshsData::Objects AllMeshsData::GetLineMesh_OnMesh(Ref<Object> cell) const {
  const std::optional<SquarePos> position = positionOf(cell);
  return position ? GetLineMesh(position->mrow) : Objects();
}

bool AllMeshsData::IsFristLineMesh(Ref<Object> cell) const {
  const std::optional<SquarePos> position = positionOf(cell);
  return position && position->mrow == 0;
}

const AllMeshsData::Objects& AllMeshsData::fieldBubbles() { return findObject("-Ball")->children(); }

Ref<Object> AllMeshsData::GetCenterBall() {
  // The centre is looked up once and kept. When the reference is empty, the field is searched
  // again.
  if (mCenterBall) return mCenterBall;
  for (const Ref<Object>& bubble : fieldBubbles()) {
    if (bubble->tag() == "centerball") return mCenterBall = bubble;
  }
  return {};
}

Ref<Object> AllMeshsData::CheckLowestLineStatue() const {
  // From the last bubble back: the low ones come first, so the rest are dismissed by their height alone.
  const Objects& bubbles = fieldBubbles();
  Ref<Object> lowest;
  float lowestHeight = std::numeric_limits<float>::max();
  for (auto bubble = bubbles.rbegin(); bubble != bubbles.rend(); ++bubble) {
    const float height = (*bubble)->position().y;
    // Height is compared before the state, as it dismisses most bubbles cheaply. At equal height
    // the later visit wins, which is the bubble nearer the front of the list. With no live bubble
    // the result is empty.
    if (height > lowestHeight || !isLiveBubble(*bubble)) continue;
    lowest = *bubble;
    lowestHeight = height;
  }
  return lowest;
}

void AllMeshsData::AddCircleCollider() {
  for (const Ref<Object>& bubble : fieldBubbles()) AddCircleCollider(bubble->get<CircleCollider>());
}

void AllMeshsData::AddCircleCollider(Ref<CircleCollider> circle) { ballsCircleCollider.push_back(circle); }

void AllMeshsData::UpdateBallsCircleRadius(float radius) {
  for (const Ref<CircleCollider>& circle : ballsCircleCollider) {
    // Circles stay registered after their bubbles are gone, so empty references are skipped.
    if (!circle) continue;
    const Ref<BaseBall> special = circle->object().get<ball>()->mBaseBall;
    // Soap keeps its own radius.
    if (!special || special->mBallType != BallColor::soap) circle->radius(radius);
  }
}
