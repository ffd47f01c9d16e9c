#pragma once

#include <vector>

#include "common/ball_color.h"
#include "common/mode_game.h"
#include "common/prelude.h"

namespace autoplay {

// The cells on the screen as a player sees them. A plain value, so that a shot can be tried out on a copy.
struct FieldView {
  enum class Kind { Empty, Colored, Stone, Bomb, Lightning, Soap, Thorn, Mixer, Cake, Centre };

  struct Cell {
    Vec2 position{0};
    Kind kind = Kind::Empty;
    BallColor color{};
    bool iced = false;
  };

  ModeGame mode{};
  int firstRow = 0;  // the rows above it are out of sight
  std::vector<Cell> cells;

  static FieldView ofRunningLevel();

  int rowOf(int index) const;
  std::vector<int> neighbours(int index) const;
};

BallColor colorOf(const Object& bubble);

}  // namespace autoplay
