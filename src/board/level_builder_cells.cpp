/*
 * Lays out the hexagonal cells and fills them from the level's map. createMesh makes the cells row
 * by row, and GetSquare relies on that order to turn a row and column into an index. LoadMap puts
 * a bubble on each cell with a code, and getBallsForMesh then links cells and bubbles by position.
 * The cells' box colliders are switched as a group and start switched off.
 */
#include "board/bubble_count.h"
#include "board/cell_model.h"
#include "board/game_switches.h"
#include "board/grid.h"
#include "board/landing_cells.h"
#include "board/level_builder.h"
#include "board/level_data.h"
#include "common/layers.h"
#include "engine/build/spawn.h"
#include "engine/physics/physics.h"
#include "specials/top_stars.h"

namespace {

constexpr float kLinkRadius = 0.2f;

// These four kinds are left out of the count of bubbles to clear, so a level can be won with them
// still hanging.
bool mustBeCleared(BallColor kind) {
  return kind != BallColor::stone && kind != BallColor::lightning && kind != BallColor::bomb && kind != BallColor::soap;
}

}  // namespace

void creatorBall::createMesh() {
  GameBallPositionData& positions = GameBallPositionData::Instance();
  AllMeshsData& model = AllMeshsData::Instance();
  positions.CleamList();
  model.SetSquare(hex::kCellRows, columns);

  for (int row = 0; row < hex::kCellRows; ++row) {
    // Odd rows are moved sideways, so that their cells sit between those of the rows above and
    // below.
    const float shift = row % 2 == 0 ? 0 : hex::kOddRowShift;
    for (int column = 0; column < columns; ++column) {
      const Ref<Object> cell = spawn(thePrefab, Meshes->parent());
      // Numbers start at 1 and follow the layout: the first cell of the second row gets columns +
      // 1.
      cell->name(cell->name() + std::to_string(squares.size() + 1));
      cell->tag("Mesh");
      cell->scale({hex::kColumnPitch, hex::kRowPitch});
      cell->localPosition(object().position() + Vec2{column * hex::kColumnPitch + shift, -row * hex::kRowPitch});

      squares.push_back(cell);
      List_mesh_Grid.push_back(cell->get<Grid>());
      List_mesh_Grid.back()->offset = shift;
      cellColliders.push_back(cell->get<BoxCollider>());
      AddDicGameNameFromObject(DicNameObjectType::box, cell);
      positions.AddmList_meshdata(cell);
      model.SetSquareData(row, column, cell);
    }
  }
  OffGridColliders();
}

void creatorBall::LoadMap(const CellMap& map) {
  // On the wheel, map row 0 starts kWheelRowShift rows further down. checkWheelFits has already
  // refused filled rows that would end up below the last cell.
  const int rowShift = LevelData::Mode == ModeGame::Rounded ? hex::kWheelRowShift : 0;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      if (const int code = map[row * columns + column]; code != 0) {
        const auto kind = static_cast<BallColor>(code);
        // The bubble is given its row in the file, not the shifted one, as prepareForField looks
        // for row 0.
        const Ref<Object> bubble = createBall(GetSquare(row + rowShift, column)->position(), kind, false, row);
        if (mustBeCleared(kind)) CleanBallData::countFieldBubble(bubble);
      } else if (row == 0 && LevelData::Mode == ModeGame::Vertical) {
        GameTopStarManager::Instance().UpdateToStarStatue(GetSquare(row, column), true);
      }
    }
  }
}

// Tells each cell which bubble lies on it.
void creatorBall::getBallsForMesh() {
  for (const Ref<Grid>& cell : List_mesh_Grid) {
    for (const auto& collider :
        physics::overlapCircle(cell->object().position(), kLinkRadius, layerMask(layer::kBall))) {
      cell->Busy(collider->object());
    }
    // Disables the Grid component alone, so GetSquare still returns the cell's object with its
    // position.
    if (!cell->Busy() && !MGameSwitch::IsUseOldDrawLineScript) cell->enabled(false);
  }
}

void creatorBall::EnableGridColliders() {
  for (const Ref<BoxCollider>& collider : cellColliders) collider->enabled(true);
}

void creatorBall::OffGridColliders() {
  for (const Ref<BoxCollider>& collider : cellColliders) collider->enabled(false);
}
