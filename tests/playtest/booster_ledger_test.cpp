/*
 * Plays a level to its won panel once per story and adds up what the ledger reports lost after
 * each tick. A story may spend a booster before the win or after the bonus shots, and names the
 * total expected at the end; before the win nothing may be reported. One Table serves all the
 * stories, so the stock is topped up and the ledger and its count are made anew each time round.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/boost_type.h"
#include "drive/autoplay/booster_ledger.h"
#include "play/running_level.h"
#include "play/table.h"
#include "progress/five_moves_flight.h"
#include "progress/game_data.h"
#include "shell/ui_manager.h"

namespace {

using enum BoostType;

struct Story {
  std::string what;
  std::function<void(Table&)> beforeTheWin;
  std::function<void(Table&)> afterTheBonusShots;
  int lost;
};

// Lowers the stock by one without pressing the button, so the booster is paid for and nothing
// comes of it.
void payWithoutEffect(BoostType booster) { GetGameData::AddGamePropData(booster, -1); }

// Moves paid for that reach the counter too late for the bonus shots, all of them or only some.
Story movesLeftAtTheWonPanel(int left) {
  return {fmt::format("+5 moves of which {} reach the counter after the bonus shots", left), [](Table&) {},
      [left](Table&) {
        // With left at 2, one booster is paid for and the counter, run down to 0 by then, goes up
        // to 2. That is one booster lost, not two or three, whatever left is.
        payWithoutEffect(FiveBallsBoost);
        LevelData::LimitAmount(float(left));
      },
      1};
}

// Each booster paid for must take effect or come back, and the won panel settles the account: the ledger tells the
// ones that did neither, and no others.
TEST(BoosterLedger, TellsTheBoostersPaidForThatNeitherTookEffectNorCameBack) {
  const TableSetup field{.mode = ModeGame::CleanAllBall, .moves = 3, .rows = {"....bb....."}};
  const std::array stories{
      Story{"+5 moves that arrive and go as bonus shots",
          [](Table& table) {
            table.game.tap("Canvas/5BallsBoost");
            table.game.wait(3);
          },
          nullptr, 0},
      movesLeftAtTheWonPanel(1),
      movesLeftAtTheWonPanel(2),
      movesLeftAtTheWonPanel(3),
      movesLeftAtTheWonPanel(4),
      movesLeftAtTheWonPanel(kExtraMoves),
      Story{"a fire bubble fired as such",
          [](Table& table) {
            table.arm("FireBallBoost");
            table.shoot((table.cell(0, 4)->position() + table.cell(0, 5)->position()) / 2.0f);  // it burns both
            table.settle();
          },
          nullptr, 0},
      Story{"a fire bubble armed and taken back",
          [](Table& table) {
            table.arm("FireBallBoost");
            table.game.tap("Canvas/FireBallBoost");
            table.game.wait(1);
          },
          nullptr, 0},
      Story{"a rainbow paid for that never left the launcher", [](Table&) { payWithoutEffect(ColorBallBoost); },
          nullptr, 1},
  };
  Table table(field);
  for (const Story& story : stories) {
    SCOPED_TRACE(story.what);
    if (&story != &stories.front()) {
      UIManager::Instance().returnToMainMenu();  // the won panel outlives the level
      table.restart(field);
    }
    table.ready();
    for (const BoostType booster : {FiveBallsBoost, ColorBallBoost, FireBallBoost})
      GetGameData::AddGamePropData(booster, 2);
    autoplay::BoosterLedger ledger;
    int lost = 0;
    // The hook refers to ledger and lost, so it is taken off below before they go out of scope.
    table.game.afterEachTick([&] { lost += ledger.look(); });
    // Lets the ledger see the new stock once before the story spends from it.
    table.game.tick();

    story.beforeTheWin(table);
    EXPECT_EQ(lost, 0) << "told before the won panel";
    // Blue at column 6 joins the pair at columns 4 and 5 and clears the field. A fired fire bubble
    // has burnt that pair and won already, so its story skips the shot.
    if (play::status() == GameState::Playing) table.shoot(BallColor::blue, 0, 6);
    ASSERT_TRUE(table.game.waitUntil([] { return play::status() == GameState::Win; }, 5));
    ASSERT_TRUE(table.game.waitUntil([] { return LevelData::LimitAmount() == 0; }, 5));
    table.game.wait(0.5f);  // the last bonus shot has left
    if (story.afterTheBonusShots) story.afterTheBonusShots(table);
    ASSERT_TRUE(
        table.game.waitUntil([] { return UIManager::Instance().topType() == UIPanelType::GameCountPanel; }, 20));
    table.game.wait(1);
    EXPECT_EQ(lost, story.lost);
    table.game.afterEachTick(nullptr);
  }
}

}  // namespace
