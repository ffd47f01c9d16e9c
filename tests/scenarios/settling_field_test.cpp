#include <gtest/gtest.h>

#include "board/level_data.h"
#include "drive/level_access.h"
#include "play/ball.h"
#include "play/running_level.h"
#include "play/table.h"

namespace {

using enum BallColor;

// Ten rows of stones over two rows of red. Once the red is shot away the field scrolls down two rows, and it is still
// easing into place for about a second after the launcher has reopened.
TableSetup stonesOverRed() {
  TableSetup setup;
  for (int row = 0; row < 10; ++row) setup.rows.push_back(row % 2 == 0 ? "###########" : "##########.");
  setup.rows.insert(setup.rows.end(), {"rrrrrrrrrrr", "rrrrrrrrrr."});
  return setup;
}

float fieldHeight() { return findObject("-Meshes")->position().y; }

// Whenever the level says that it takes a shot and the aim shows a cell, a release fires, and the field stays where
// the aim saw it until the shot has landed.
TEST(SettlingField, TakesAShotAtEveryTickOfTheEasingAndHoldsStillUnderIt) {
  constexpr int kTicksOfEasing = 60;
  const TableSetup setup = stonesOverRed();
  Table table(setup);
  for (int ticks = 0; ticks <= kTicksOfEasing; ++ticks) {
    SCOPED_TRACE(fmt::format("released {} ticks after the launcher reopened", ticks));
    if (ticks > 0) table.restart(setup);
    table.load(red);
    table.shoot({0, 3});
    table.ready();
    ASSERT_EQ(table.liveBubbles(), 105) << "the red did not pop";
    table.game.tick(ticks);
    EXPECT_TRUE(shotWouldBeAccepted());

    const int moves = int(LevelData::LimitAmount());
    const Ref<Object> shot = play::launcherBubble();
    table.game.press({0, 3});
    table.game.release();
    EXPECT_EQ(int(LevelData::LimitAmount()), moves - 1);
    if (!shot->get<ball>()->HadShoot) continue;

    const float height = fieldHeight();
    float drift = 0;
    ASSERT_TRUE(table.game.waitUntil(
        [&] {
          drift = std::max(drift, std::abs(fieldHeight() - height));
          return !shot->get<ball>()->setTarget;
        },
        2))
        << "the shot hangs";
    EXPECT_LT(drift, 1e-4f);
  }
}

}  // namespace
