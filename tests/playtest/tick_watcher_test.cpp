#include <gtest/gtest.h>

#include "drive/autoplay/tick_watcher.h"
#include "drive/driver.h"

namespace {

using autoplay::TickWatcher;

// A watcher begun inside another looks after it in every tick, and each puts back what it found.
TEST(TickWatcher, NestedWatchersLookInTheOrderTheyBeganAndLeaveTheDriverAsTheyFoundIt) {
  Driver game;
  game.boot();
  std::string looks;
  {
    const TickWatcher outer(game, [&] { looks += 'o'; });
    {
      const TickWatcher inner(game, [&] { looks += 'i'; });
      game.tick(2);
    }
    game.tick();
  }
  game.tick();
  EXPECT_EQ(looks, "oioio");
}

TEST(TickWatcherDeathTest, OneThatEndsBeforeALaterOneStopsTheRun) {
  const auto endOutOfTurn = [] {
    Driver game;
    auto outer = std::make_unique<TickWatcher>(game, [] {});
    const TickWatcher inner(game, [] {});
    outer.reset();
  };
  EXPECT_DEATH(endOutOfTurn(), "a tick watcher ended while a later one still watched");
}

}  // namespace
