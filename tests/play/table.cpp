/*
 * Writes a field drawn in letters to a level file in a temporary folder and runs the real game on
 * it. The constructor and restart both write the file before the level loads, then wait until a
 * shot can be taken. Each shot waits for that again, while settle also waits until nothing is left
 * falling.
 */
#include "play/table.h"

#include <unistd.h>

#include <map>

#include "board/bubble_look.h"
#include "board/landing_cells.h"
#include "board/level_builder.h"
#include "common/boost_type.h"
#include "drive/level_access.h"
#include "engine/storage/files.h"
#include "play/running_level.h"
#include "progress/game_data.h"
#include "specials/base_ball.h"

namespace {

namespace fs = std::filesystem;

const std::map<char, int> kCodes{{'.', 0}, {'b', 1}, {'g', 2}, {'r', 3}, {'v', 4}, {'y', 5}, {'C', 7}, {'#', 8},
    {'B', 9}, {'R', 11}, {'V', 12}, {'!', 14}, {'*', 15}, {'o', 16}, {'I', 19}, {'m', 22}, {'^', 23}, {'x', 24},
    {'c', 29}};

fs::path writeLevel(const TableSetup& setup) {
  std::string text = fmt::format("MODE {}\nSIZE 11/{}\nLIMIT 0/{}\nCOLOR LIMIT 3\nSTARS 100000/200000/300000\n",
      int(setup.mode), setup.rows.size(), setup.moves);
  for (const std::string& row : setup.rows) {
    for (const char letter : replaced(row, " ", "")) text += fmt::format("{} ", kCodes.at(letter));
    text += '\n';
  }
  // The process id keeps parallel runs apart, and within one run restart overwrites the same file.
  const fs::path folder = fs::temp_directory_path() / fmt::format("popcomb-table-{}", getpid());
  fs::create_directories(folder);
  files::write(folder / fmt::format("{}.txt", Table::kLevel), text);
  return folder;
}

}  // namespace

// levels_ must stay declared before game: members are built in that order, and the driver needs
// the folder written.
Table::Table(const TableSetup& setup) : levels_(writeLevel(setup)), game({.levels = levels_, .level = kLevel}) {
  ready();
}

Table::~Table() { fs::remove_all(levels_); }

void Table::restart(const TableSetup& setup) {
  writeLevel(setup);
  GameBallPositionData::Reset();
  scenes::load("game");
  game.tick(2);
  ready();
}

Ref<Object> Table::cell(int row, int column) const { return creatorBall::Instance->GetSquare(row, column); }

Ref<Object> Table::bubble(int row, int column) const {
  const Ref<Object> occupant = occupantOf(cell(row, column));
  return isLiveBubble(occupant) ? occupant : nullptr;
}

int Table::liveBubbles() const { return int(std::ranges::count_if(play::turn().Balls->children(), isLiveBubble)); }

void Table::ready() { waitUntilReady(game); }

void Table::load(BallColor color) { play::launcherBubble()->get<ColorBallScript>()->SetColor(color); }

Ref<Object> Table::shoot(Vec2 pointer) {
  ready();
  const Ref<Object> shot = play::launcherBubble();
  game.shoot(pointer);
  return shot;
}

Ref<Object> Table::shoot(BallColor color, int row, int column) {
  ready();
  load(color);
  return shoot(cell(row, column)->position());
}

void Table::settle() {
  game.waitUntil([] { return shotWouldBeAccepted() && findObject("StartFallMesh")->childCount() == 0; }, 10);
}

void Table::arm(const std::string& button) {
  ready();
  // The button's name must also be a BoostType name, which 5BallsBoost cannot be. One is added
  // first so that the tap has one to spend.
  GetGameData::AddGamePropData(parseEnum<BoostType>(button).value(), 1);
  game.tap("Canvas/" + button);
  game.wait(0.5f);
}
