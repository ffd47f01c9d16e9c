/*
 * Builds level texts for the board tests and gives short access to the running level. The
 * accessors go through the level's singletons, so they need a loaded level scene.
 */
#pragma once

#include <gmock/gmock.h>

#include "board/grid.h"
#include "board/level_builder.h"
#include "board/level_data.h"
#include "board/level_status.h"
#include "drive/level_access.h"
#include "play/mainscript.h"
#include "support/level_folder.h"

namespace board_test {

// SIZE stays 11/1 however many rows follow. The rows come last because the parser refuses a row
// before SIZE.
inline std::string levelText(ModeGame mode, int moves, const std::string& rows) {
  return fmt::format(
      "MODE {}\nSIZE 11/1\nLIMIT 0/{}\nSTARS 50000/60000/70000\n{}", static_cast<int>(mode), moves, rows);
}

// Full rows of red and blue.
inline std::string solidRows(int count) {
  // Each row ends in a line break, so a caller can append a further row directly.
  std::string rows;
  for (int row = 0; row < count; ++row) rows += "3 3 1 1 3 3 1 1 3 3 1\n";
  return rows;
}

inline GameState status() { return GamePlay::Instance->GameStatus(); }
inline Ref<Object> cellAt(int row, int column) { return creatorBall::Instance->GetSquare(row, column); }
inline Ref<Object> bubbleAt(int row, int column) { return cellAt(row, column)->get<Grid>()->Busy(); }
inline Ref<Object> loadedBubble() { return mainscript::Instance->GetBoxCatapult_Grid()->Busy(); }
inline Ref<Object> nextBubble() { return mainscript::Instance->GetBoxSecond_Grid()->Busy(); }

// The game time until the condition holds.
inline float secondsUntil(Driver& game, const std::function<bool()>& condition) {
  const float start = gameTime();
  // A timeout fails the test but does not stop it; the time waited is still returned.
  EXPECT_TRUE(game.waitUntil(condition));
  return gameTime() - start;
}

}  // namespace board_test
