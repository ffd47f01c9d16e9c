#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/ball_color.h"
#include "common/mode_game.h"
#include "drive/driver.h"

// A field drawn with one letter a cell; blanks are only for the eye.
//   . empty   b g r v y colours   # stone   C centre   * bomb   ! lightning   o soap   ^ thorn
//   B R V blue, red, violet cloud   I red ice   m chocolate   x colour-changing, blue at first   c cake
struct TableSetup {
  ModeGame mode = ModeGame::Vertical;
  int moves = 30;
  std::vector<std::string> rows;
};

// The real game in a level of the test's own, ready for the first shot.
class Table {
 public:
  static constexpr int kLevel = 16;  // has every booster, and neither a tutorial nor fixed first colours
  static inline const Vec2 kLauncher{0, -3};

  explicit Table(const TableSetup& setup);
  ~Table();

  // Enters the level once more, with another field.
  void restart(const TableSetup& setup);

  Ref<Object> cell(int row, int column) const;
  Ref<Object> bubble(int row, int column) const;  // unless it has popped or is falling
  int liveBubbles() const;

  void ready();
  void load(BallColor color);
  // Waits for the launcher and fires; gives the shot.
  Ref<Object> shoot(Vec2 pointer);
  Ref<Object> shoot(BallColor color, int row, int column);
  // Until nothing flies, pops or falls.
  void settle();
  // Buys that booster bubble and presses its button.
  void arm(const std::string& button);

 private:
  std::filesystem::path levels_;

 public:
  Driver game;
};
