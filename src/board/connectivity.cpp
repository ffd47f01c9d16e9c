/*
 * Finds the bubbles that have lost their hold. Both checks flood the grid from anchor cells
 * through linking cells and report what the flood missed. They differ in the anchors, in what
 * links, and in where the candidates come from: the cells' occupants on a hanging field, the
 * children of "-Ball" on a wheel.
 */
#include <unordered_set>

#include "board/cell_model.h"
#include "board/grid.h"
#include "play/ball.h"
#include "specials/chocolate.h"

namespace {

bool holdsLiveBubble(const Grid& cell) { return cell.Busy() && cell.GetMBusyBall()->isLive(); }

// On a wheel even a falling bubble still links.
bool holdsUnpoppedBubble(const Grid& cell) { return cell.Busy() && !cell.GetMBusyBall()->Destroyed; }

}  // namespace

std::vector<bool> AllMeshsData::reachedFrom(std::vector<SquarePos> seeds, CellTest links) const {
  std::vector<bool> reached(mSquare.size());
  // Seeds count as reached without the link test; the caller vouches for them.
  for (const SquarePos seed : seeds) reached[indexOf(seed)] = true;
  while (!seeds.empty()) {
    const SquarePos visited = seeds.back();
    seeds.pop_back();
    for (const SquarePos neighbour : neighboursOf(visited)) {
      const int index = indexOf(neighbour);
      if (reached[index] || !links(*SquareGrid[index])) continue;
      // Marked before it is pushed, so a cell found from two sides is queued once and the loop
      // ends.
      reached[index] = true;
      seeds.push_back(neighbour);
    }
  }
  return reached;
}

AllMeshsData::Objects AllMeshsData::CheckIndependentList() const {
  std::vector<SquarePos> anchors;
  for (const Ref<Object>& chocolate : Ball_Cholcolate::CholcolateList) {
    if (!chocolate) continue;
    // Chocolate holds itself up wherever it sits. One whose mesh is no cell of the grid anchors
    // nothing.
    if (const std::optional<SquarePos> cell = positionOf(chocolate->get<ball>()->mesh)) anchors.push_back(*cell);
  }
  for (int column = 0; column < mSquareColumns; ++column) {
    // The first mSquareColumns entries are row 0, so the column is also the index.
    if (holdsLiveBubble(*SquareGrid[column])) anchors.push_back({0, column});
  }

  const std::vector<bool> hanging = reachedFrom(std::move(anchors), holdsLiveBubble);
  Objects loose;
  for (size_t index = 0; index < SquareGrid.size(); ++index) {
    // If a live A in the top row holds a popped B, and a live C hangs from B alone, the flood
    // stops at B and both B and C are returned.
    if (!hanging[index] && SquareGrid[index]->Busy()) loose.push_back(SquareGrid[index]->Busy());
  }
  return loose;
}

AllMeshsData::Objects AllMeshsData::RoundeMode_CheckFallBalls() {
  const Ref<Object> centre = GetCenterBall();
  if (!centre) return {};
  const std::optional<SquarePos> hub = positionOf(centre->get<ball>()->mesh);
  if (!hub) {
    logWarning("没找到对应的Square");
    return {};
  }

  const std::vector<bool> reached = reachedFrom({*hub}, holdsUnpoppedBubble);
  // Gathers bubbles rather than cells, because the candidates below come from the field's
  // children. An unpopped one that sits in no cell is therefore loose as well.
  std::unordered_set<Ref<Object>> connected;
  for (size_t index = 0; index < SquareGrid.size(); ++index) {
    if (reached[index]) connected.insert(SquareGrid[index]->Busy());
  }
  Objects loose;
  for (const Ref<Object>& bubble : fieldBubbles()) {
    const Ref<ball> state = bubble->get<ball>();
    if (state && !state->Destroyed && !connected.contains(bubble)) loose.push_back(bubble);
  }
  return loose;
}
