#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board/hex_grid.h"
#include "common/ball_color.h"
#include "common/mode_game.h"

// Cell codes row by row from the top left: a BallColor number, or 0 for an empty cell.
using CellMap = std::array<int, hex::kMapRows * hex::kColumns>;

// What a level file says. docs/level-format.md describes the text.
struct LevelFile {
  ModeGame mode = ModeGame::Vertical;
  int columns = 0;
  int rows = 0;
  LIMIT limitType = LIMIT::MOVES;
  int moves = 40;
  int colorLimit = 0;
  std::array<int, 3> starScores{};
  CellMap map{};
  std::vector<BallColor> colors;  // the plain colours of the rows, in the order first met
};

struct LevelFileError : std::runtime_error {
  LevelFileError(int line, const std::string& reason) : std::runtime_error(reason), line(line) {}
  int line;  // counted from 1
};

// Throws LevelFileError when the text is no valid level.
LevelFile parseLevelFile(std::string_view text);

// Reads the MODE lines alone; gives `fallback` when there is no valid one.
ModeGame parseLevelMode(std::string_view text, ModeGame fallback);
