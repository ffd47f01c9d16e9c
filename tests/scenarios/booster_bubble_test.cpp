#include <gtest/gtest.h>

#include <array>

#include "board/bubble_count.h"
#include "board/hex_grid.h"
#include "board/level_builder.h"
#include "engine/render/drawable.h"
#include "kits/analytics/simulated_analytics.h"
#include "play/ball.h"
#include "play/running_level.h"
#include "play/shot_release.h"
#include "play/table.h"
#include "specials/color_changer.h"

namespace {

using enum BallColor;

// A shot of a colour that matches nothing around it, which stays where it landed.
Ref<Object> leaveAMiss(Table& table, BallColor color, int row, int column) {
  const Ref<Object> miss = table.shoot(color, row, column);
  table.settle();
  EXPECT_EQ(table.bubble(row, column), miss);
  return miss;
}

TEST(FireBubble, BurnsStoneAndTheLastMissWithoutCostingAMove) {
  Table table({.rows = {"gbbbb#bbbbb"}});
  const Ref<Object> miss = leaveAMiss(table, green, 1, 5);

  table.arm("FireBallBoost");
  const Ref<Object> fire = table.shoot({0, 2});
  table.settle();
  EXPECT_FALSE(miss || fire || table.bubble(0, 5));
  EXPECT_EQ(mainscript::Score, 3 * 40);  // its own end scores too
  EXPECT_EQ(CleanBallData::UIBallNumber(), 10);
  EXPECT_EQ(LevelData::LimitAmount(), 29);
  EXPECT_EQ(kits::simulatedAnalytics().count("use fireball 1 0"), 1);
  EXPECT_FALSE(table.game.shown("BoostMask"));
}

struct Burn {
  std::vector<std::string> rows;
  bool lastMove = false;  // a shot let go meanwhile would take the level's last move
  bool pressV = false;
};

// Bouts that a fire bubble does not end come while it burns its way through the field. Until it has ended, a quick
// player's taps fire nothing and swap nothing, the ban on shooting holds, the level is not lost and the field holds
// still. The next shot then keeps its colour.
void tapWhileTheFireBubbleBurns(const Burn& burn) {
  constexpr float kLongestFireFlight = 6;  // it takes about 3 s
  constexpr float kScrollComesToRest = 3;
  Table table({.moves = burn.lastMove ? 2 : 30, .rows = burn.rows});
  if (burn.lastMove) {
    leaveAMiss(table, green, int(burn.rows.size()), 5);
    table.game.wait(kScrollComesToRest);  // the miss has lowered the field's lowest row
  }
  table.arm("FireBallBoost");
  const int bubbles = table.liveBubbles();
  const Ref<Object> field = findObject("-Meshes");
  const float height = field->position().y;
  const Ref<Object> fire = table.shoot({-4, play::kFlattestRelease});
  const int fired = play::turn().shotsFired();
  const auto flying = [&] { return fire && fire->get<ball>()->setTarget; };

  bool secondShot = false, swapped = false, banLifted = false, lost = false, scrolled = false;
  table.game.afterEachTick([&] {
    if (!flying()) return;
    secondShot |= play::turn().shotsFired() != fired;
    banLifted |= Ball_ChangeColorBall::IsCoudShotBall();
    lost |= play::turn().lossCheckPending() || play::status() == GameState::GameOver;
    scrolled |= field->position().y != height;
  });
  if (burn.pressV) table.game.key('v');
  for (const float end = gameTime() + kLongestFireFlight; flying() && gameTime() < end;) {
    table.game.shoot({0, 2});
    if (const Ref<Object> next = play::nextBubble(); next && play::launcherBubble()) {
      const Ref<Object> loaded = play::launcherBubble();
      table.game.press(next->position());
      table.game.release();
      swapped |= play::launcherBubble() != loaded;
    }
  }
  table.game.afterEachTick({});
  EXPECT_FALSE(secondShot) << "a second shot left while the fire bubble flies";
  EXPECT_FALSE(swapped) << "swapped while the fire bubble flies";
  EXPECT_FALSE(banLifted) << "the ban on shooting lifted while the fire bubble flies";
  EXPECT_FALSE(lost) << "lost while the fire bubble flies";
  EXPECT_FALSE(scrolled) << "the field scrolls under the fire bubble";
  ASSERT_FALSE(flying()) << "the fire bubble never ends";
  EXPECT_LT(table.liveBubbles(), bubbles - 10) << "the fire bubble burnt little";
  table.settle();

  const int score = mainscript::Score;
  table.ready();
  table.load(blue);
  const Ref<Object> next = table.shoot({0, 2});
  ASSERT_TRUE(next);
  EXPECT_EQ(next->tag(), "blue");
  EXPECT_TRUE(table.game.waitUntil([&] { return !next; }, 3)) << "the next shot joined no group";
  EXPECT_GT(mainscript::Score, score);
}

// The field stands tall enough to scroll down once the fire bubble has burnt its lowest rows.
TEST(FireBubble, NoOtherShotLeavesWhileItSetsOffBombsAndLightning) {
  std::vector<std::string> rows(15, "bbbbbbbbbbb");
  rows.insert(rows.end(), {"bbbbbbbbbb.", "*!*!*!*!*!*", "!*!*!*!*!*.", "*!*!*!*!*!*"});
  tapWhileTheFireBubbleBurns({.rows = rows});
}

TEST(FireBubble, NoOtherShotLeavesAfterTheKeyVStartsABoutWhileItBurns) {
  std::vector<std::string> rows(10, "bbbbbbbbbbb");
  rows.front() = "gbbbbbbbbbb";  // the launcher gives a bubble only a colour that the field holds
  tapWhileTheFireBubbleBurns({.rows = rows, .lastMove = true, .pressV = true});
}

TEST(FireBubble, MirrorsAtTheWallAndEndsAtTheTopOfTheView) {
  Table table({.rows = std::vector<std::string>(14, "###########")});
  table.arm("FireBallBoost");
  const Ref<Object> fire = table.shoot({3, 0});
  ASSERT_TRUE(table.game.waitUntil([&] { return fire->get<ball>()->Destroyed; }, 2));
  EXPECT_NEAR(fire->position().y, 5.5f + 0.15f, 0.15f);
  EXPECT_NEAR(fire->position().x, -1.3f, 0.6f);
}

TEST(FireBubble, TakenBackItIsAPlainBubbleAgain) {
  Table table({.rows = {"###########"}});
  table.arm("FireBallBoost");
  const Ref<Object> former = play::launcherBubble();
  table.game.tap("Canvas/FireBallBoost");
  table.game.wait(1);
  EXPECT_EQ(prefs::getInt("FireBallBoost"), 1);

  table.shoot({-2, 2});
  ASSERT_EQ(table.shoot(table.cell(1, 7)->position()), former);
  table.settle();
  EXPECT_EQ(table.bubble(1, 7), former);
  EXPECT_EQ(LevelData::LimitAmount(), 28);
}

TEST(RainbowBubble, BurstsEverythingWithinReachIceIncluded) {
  Table table({.rows = {"bbbbbbbbbbb", "ggggI#gggg."}});
  table.shoot(blue, 2, 0);
  table.arm("ColorBallBoost");
  const Ref<Object> rainbow = table.shoot(table.cell(2, 5)->position());
  table.settle();
  // The two that it touches, and those of the next ring whose rims reach well into its circle.
  for (const auto& [row, column] : {std::pair{1, 4}, {1, 5}, {1, 3}, {1, 6}, {0, 5}})
    EXPECT_FALSE(table.bubble(row, column));
  EXPECT_FALSE(rainbow);
  EXPECT_TRUE(table.bubble(2, 0));
  EXPECT_EQ(mainscript::Score, 40 * (21 + 2 - table.liveBubbles()));
  EXPECT_EQ(play::turn().ComboCount(), 1);
  EXPECT_FALSE(table.game.shown("BoostMask"));
}

TEST(RainbowBubble, BurstsTheLastMissLikeAnyOtherBubble) {
  Table table({.rows = {"###########", "##########."}});
  const Ref<Object> miss = leaveAMiss(table, red, 2, 5);

  table.arm("ColorBallBoost");
  table.shoot(table.cell(2, 6)->position());
  bool burst = false;
  ASSERT_TRUE(table.game.waitUntil([&] { return !miss || (burst = !miss->get<Sprite>()->enabled()); }, 2));
  EXPECT_TRUE(burst) << "it is not taken away before its burst";
  table.settle();
  EXPECT_EQ(mainscript::Score, 40 * (21 + 2 - table.liveBubbles()));  // the rainbow's own pop scores too
}

TEST(RainbowBubble, CanBeLoadedOnTheLastMoveButNotFiredWhileItGoesIn) {
  Table table({.moves = 2, .rows = {"###########", "##########."}});
  table.shoot({-2, 2});
  table.arm("ColorBallBoost");
  for (int attempt = 0; attempt < 5; ++attempt) table.game.shoot({1, 2});
  EXPECT_EQ(play::turn().shotsFired(), 1);

  table.shoot({1, 2});
  table.settle();
  EXPECT_EQ(kits::simulatedAnalytics().count("use colorball 1 0"), 1);
  table.shoot({2, 2});
  EXPECT_EQ(play::turn().shotsFired(), 3);
}

// Two cells along its own row, a bubble's rim only touches the burst's circle: it stays, on either side, in any column.
// Two rows up and one column aside, it reaches in by a hair, and bursts.
TEST(RainbowBubble, SparesTheBubblesThatOnlyTouchItsReachOnBothSides) {
  const auto field = [](int column) {
    std::string row(11, '.');
    for (const int beside : {-2, -1, 1, 2}) row[column + beside] = 'g';
    return TableSetup{.rows = {"bbbbbbbbbbb", "rrrrrrrrrrr", "bbbbbbbbbbb", row}};
  };
  Table table(field(2));
  // Further right, the last bubble of the row would lose its hold on the row above and fall.
  for (int column = 2; column <= 7; ++column) {
    SCOPED_TRACE(column);
    if (column > 2) table.restart(field(column));
    table.arm("ColorBallBoost");
    table.shoot(table.cell(3, column)->position());
    table.settle();
    EXPECT_TRUE(table.bubble(3, column - 2)) << "on the left";
    EXPECT_TRUE(table.bubble(3, column + 2)) << "on the right";
    // Its four neighbours, two more of the row above whose rims reach well into its circle, and three two rows up.
    for (const int beside : {-1, 0, 1}) EXPECT_FALSE(table.bubble(3, column + beside));
    for (int above = column - 1; above <= column + 2; ++above) EXPECT_FALSE(table.bubble(2, above));
    for (int twoUp = column - 1; twoUp <= column + 1; ++twoUp) EXPECT_FALSE(table.bubble(1, twoUp)) << twoUp;
    EXPECT_EQ(table.liveBubbles(), 33 + 4 - 9);
  }
}

// In an even row, in a full field: the three of the row two up, four of the row above, and the two beside it; not the
// two that only touch its circle two cells along its row.
TEST(RainbowBubble, BurstsExactlyTheBubblesWhoseRimsReachIntoItsCircle) {
  constexpr int kRow = 6;
  constexpr std::array<hex::Step, 9> kReached{
      {{-2, -1}, {-2, 0}, {-2, 1}, {-1, -2}, {-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}}};
  const auto field = [](int column) {
    std::vector<std::string> rows(kRow + 1, "bgrbgrbgrbg");
    rows[kRow][column] = '.';
    return TableSetup{.rows = rows};
  };
  Table table(field(3));
  for (int column = 3; column <= 7; ++column) {
    SCOPED_TRACE(column);
    if (column > 3) table.restart(field(column));
    table.arm("ColorBallBoost");
    const Ref<Object> rainbow = table.shoot(table.cell(kRow, column)->position());
    table.settle();
    EXPECT_FALSE(rainbow);
    for (int row = 0; row <= kRow; ++row) {
      for (int other = 0; other < 11; ++other) {
        if (row == kRow && other == column) continue;
        const bool reached = std::ranges::any_of(
            kReached, [&](hex::Step step) { return row == kRow + step.rows && other == column + step.columns; });
        EXPECT_EQ(!table.bubble(row, other), reached) << "row " << row << ", column " << other;
      }
    }
  }
}

TEST(AreaPop, TakesEveryNeighbourAndAsksForNoComboStep) {
  Table table({.rows = {"bbbbbbbbbbb", "ggggg#gggg."}});
  table.bubble(1, 5)->get<ball>()->DestroyAround(0.7f);
  table.game.wait(1);
  EXPECT_EQ(table.liveBubbles(), 21 - 5);
  EXPECT_EQ(play::turn().ComboCount(), 0);
  EXPECT_FALSE(play::turn().DestoryCoring());
}

}  // namespace
