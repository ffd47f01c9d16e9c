#include <gtest/gtest.h>

#include "board/game_switches.h"
#include "drive/autoplay/stall_watch.h"
#include "engine/build/spawn.h"
#include "engine/input/input.h"
#include "play/running_level.h"
#include "play/table.h"
#include "progress/player_store.h"

namespace {

using autoplay::kLongestWaitForTheLauncher;
using autoplay::Outcome;

void refuseEveryShot(Driver&) { MGameSwitch::IsBanGameingClickShot = true; }

struct Hold {
  const char* what;
  void (*cause)(Driver&);           // once the level is ready for its first shot
  int Outcome::*stall;              // the one count that it must raise, if any
  void (*undo)(Driver&) = nullptr;  // what the restart of the level would not
};

void pressBack(Driver& game) { game.key(kBackKey); }

constexpr std::array<int Outcome::*, 2> kStalls{&Outcome::idleWithMoves, &Outcome::idleWithoutMoves};

// Only a level that waits for longer than the game ever makes it wait, with nothing open over it, stalls; the hold
// that it is under otherwise is its own.
TEST(StallWatch, TellsALevelThatNeitherTakesAShotNorEndsFromOneThatIsHeldUp) {
  const TableSetup field{.rows = {"bbbbbbbbbbb", "rrrrrrrrrr."}};
  const std::array holds{
      Hold{"a level that takes its shot", [](Driver&) {}, nullptr},
      Hold{"a launcher that refuses every shot with moves left", refuseEveryShot, &Outcome::idleWithMoves},
      Hold{"the same under the quit panel",
          [](Driver& game) {
            refuseEveryShot(game);
            pressBack(game);
          },
          nullptr, pressBack},
      Hold{"the same under the settings menu",
          [](Driver& game) {
            refuseEveryShot(game);
            MGameSwitch::GetGameLogicActiveStatue(false);
          },
          nullptr},
      // As when moves bought are lost on their way: the loss waits for them, and no panel opens.
      Hold{"no moves left, and a loss that waits for ever",
          [](Driver&) {
            LevelData::LimitAmount(0);
            InitScript::Instance->EffectIsPlaying = true;
          },
          &Outcome::idleWithoutMoves},
      // Last: the card lies on the interface root, which outlives the level.
      Hold{"the same launcher under the booster retry card",
          [](Driver& game) {
            refuseEveryShot(game);
            spawn("UIPanel/PanelRes/BoosterRetryRewardPanel", findObject("UIManage"));
            game.tick();
          },
          nullptr},
  };
  Table table(field);
  for (const Hold& hold : holds) {
    SCOPED_TRACE(hold.what);
    if (&hold != &holds.front()) table.restart(field);
    table.ready();
    hold.cause(table.game);
    Outcome outcome;
    autoplay::StallWatch watch(table.game);
    table.game.afterEachTick([&] {
      if (int Outcome::*const stall = watch.look(false)) ++(outcome.*stall);
    });

    table.game.wait(kLongestWaitForTheLauncher - 0.5f);
    for (int Outcome::*count : kStalls) EXPECT_EQ(outcome.*count, 0) << "told before the game has waited long enough";
    table.game.wait(2);
    for (int Outcome::*count : kStalls) EXPECT_EQ(outcome.*count, count == hold.stall ? 1 : 0);
    EXPECT_EQ(watch.settled(), !hold.stall);
    table.game.afterEachTick(nullptr);
    if (hold.undo) hold.undo(table.game);
  }
}

}  // namespace
