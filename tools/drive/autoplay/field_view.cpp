/*
 * Copies the running level's grid into a flat list of cells, whole rows from the first one in
 * sight, so that a cell's row, column and neighbours follow from its index. lookAt reads one cell,
 * and ofRunningLevel decides which rows are taken.
 */
#include "drive/autoplay/field_view.h"

#include "board/grid.h"
#include "board/level_builder.h"
#include "board/level_data.h"
#include "engine/render/camera.h"
#include "play/ball.h"

namespace autoplay {
namespace {

using Kind = FieldView::Kind;

constexpr float kTopBarHeight = 1.0f;
constexpr float kLowestUsefulY = -2.4f;
constexpr int kWheelRows = 22;

const std::map<std::string, Kind> kSpecialTags{{"stone", Kind::Stone}, {"bomb", Kind::Bomb},
    {"lightning", Kind::Lightning}, {"soap", Kind::Soap}, {"thornBall", Kind::Thorn}, {"cholcolate", Kind::Mixer},
    {"collect", Kind::Cake}, {"centerball", Kind::Centre}};

FieldView::Cell lookAt(const Grid& grid) {
  FieldView::Cell cell{grid.object().position()};
  const Ref<Object> bubble = grid.Busy();
  // A bubble that is no longer live leaves its cell Empty, though the grid still holds it.
  if (!bubble || !bubble->get<ball>()->isLive()) return cell;

  const auto special = kSpecialTags.find(bubble->tag());
  cell.kind = special == kSpecialTags.end() ? Kind::Colored : special->second;
  cell.color = colorOf(*bubble);
  cell.iced = bool(bubble->find("iceCube(Clone)"));
  return cell;
}

}  // namespace

// A cloud lets its bubble's colour show through.
BallColor colorOf(const Object& bubble) {
  // A tag that names no colour gives random.
  return parseEnum<BallColor>(replaced(bubble.tag(), "misty", "")).value_or(BallColor::random);
}

FieldView FieldView::ofRunningLevel() {
  FieldView view{LevelData::Mode};
  const auto& grids = creatorBall::Instance->GetGameMeshGrid();
  const float highestSeen = Camera::main()->view().max.y - kTopBarHeight;
  for (int row = 0; row < hex::kCellRows; ++row) {
    const float y = grids[row * hex::kColumns]->object().position().y;
    // Rounded takes the first 22 rows at any height. Elsewhere the first row below -2.4 ends the
    // view, and rows under the top bar only move firstRow on.
    if (view.mode == ModeGame::Rounded ? row >= kWheelRows : y < kLowestUsefulY) break;
    if (view.mode != ModeGame::Rounded && y > highestSeen) {
      view.firstRow = row + 1;
      continue;
    }
    for (int column = 0; column < hex::kColumns; ++column)
      view.cells.push_back(lookAt(*grids[row * hex::kColumns + column]));
  }
  return view;
}

int FieldView::rowOf(int index) const { return firstRow + index / hex::kColumns; }

std::vector<int> FieldView::neighbours(int index) const {
  std::vector<int> found;
  // The steps depend on the row in the grid, so the hidden rows count: with firstRow 3, index 0
  // lies in row 3.
  for (const auto [rows, columns] : hex::neighbourSteps(rowOf(index))) {
    const int column = index % hex::kColumns + columns;
    const int other = index + rows * hex::kColumns + columns;
    // The test of the column keeps a step off the row's end from wrapping into the next row.
    if (column >= 0 && column < hex::kColumns && other >= 0 && other < int(cells.size())) found.push_back(other);
  }
  return found;
}

}  // namespace autoplay
