#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/cell_model.h"
#include "board/landing_cells.h"
#include "board/level_builder.h"
#include "board/wheel.h"
#include "common/layers.h"
#include "drive/level_access.h"
#include "engine/audio/sound.h"
#include "play/ball.h"
#include "play/running_level.h"
#include "play/shot_sizes.h"
#include "play/table.h"
#include "play/wheel_arm.h"
#include "specials/collectable.h"

namespace {

// The centre is at row 4 of the file, which is row 10 of the field.
const TableSetup kTwoUnderTheCake{
    .mode = ModeGame::Rounded, .rows = {".", ".", ".", ".", ".....C.....", "....rr....."}};

TEST(WheelFinale, ALowShotThatMissesComesBackUnscoredAndTheNextOneFires) {
  Table table(kTwoUnderTheCake);
  const Ref<Object> shot = table.shoot({0.6f, -1});
  float highest = 0;
  const auto gone = [&] {
    if (shot) highest = std::max(highest, shot->position().y);
    return !shot;
  };
  ASSERT_TRUE(table.game.waitUntil(gone, 5));
  EXPECT_NEAR(highest, 6.05f, 0.2f);
  EXPECT_EQ(mainscript::Score, 0);
  EXPECT_TRUE(creatorBall::Instance->IsStopBall);
  EXPECT_TRUE(table.shoot({0, 2})->get<ball>()->HadShoot);
}

TEST(WheelFinale, ClearingTheWheelFreesTheCakeOnce) {
  Table table(kTwoUnderTheCake);
  table.shoot(BallColor::red, 12, 5);
  ASSERT_TRUE(table.game.waitUntil([] { return play::status() == GameState::WaitForTarget2; }, 2));
  const float freed = gameTime();
  while (gameTime() < freed + 0.9f) table.game.shoot({1, 2});
  EXPECT_EQ(play::turn().shotsFired(), 1);

  ASSERT_TRUE(table.game.waitUntil([] { return play::status() == GameState::Win; }, 2));
  EXPECT_NEAR(gameTime() - freed, 1, 0.05f);
  table.game.wait(3);
  EXPECT_EQ(play::status(), GameState::Win);
  EXPECT_EQ(play::turn().TargetCounter1, 1);
  EXPECT_TRUE(findObjectsTagged("centerball").empty());
  EXPECT_EQ(std::ranges::count(audio::history(), "Collect_cake", &audio::Played::name), 1);
}

// The shot is on the launcher's layer until it is handed over. A rainbow that stops against the cake and bursts a
// bomb starts the bomb's bout at once, while its box still reaches over the cake's rim: the bout's look for bubbles
// that the wheel has turned into its border must not take the shot for one, or the cake pops unrescued and the level
// stands still.
TEST(WheelFinale, ABoutWhileTheShotIsOverTheCakeLeavesTheCakeOnTheWheel) {
  Table table(kTwoUnderTheCake);
  const Ref<Object> cake = findObjectsTagged("centerball").front();
  const Ref<Object> shot = table.shoot({-3, 2});
  shot->position(cake->position() + Vec2(0, 0.05f));
  play::turn().OverrideDestroyAloneBall();
  EXPECT_FALSE(cake->get<ball>()->Destroyed);
}

// An arm from the centre down to the launcher, whose tip is a bomb or a collectable, with a yellow beside the tip.
TableSetup armEndingIn(char tip) {
  TableSetup setup{.mode = ModeGame::Rounded, .rows = {".", ".", ".", ".", ".....C....."}};
  for (int row = 0; row < 9; ++row) setup.rows.emplace_back(".....r.....");
  setup.rows.push_back(std::string("....y") + tip + ".....");
  return setup;
}

// Lifts the arm into view, then turns its tip over the launcher's centre, between turns.
void turnTheTipOverTheLauncher(Table& table, const Ref<Object>& tip) {
  const float overTheLauncher = liftTheArmAndAimItAtTheLauncher(table, tip);
  ASSERT_FALSE(testing::Test::HasFailure());
  LockLevelRounded::Instance->object().localRotation(overTheLauncher);
  table.game.tick(2);
  ASSERT_LT(glm::distance(tip->position(), Table::kLauncher), play::kRadiusAtRest);
}

// What the wheel carries over the launcher between turns is treated as if it had reached the border: it pops by its
// own rule. A bomb goes off there, its blast takes its neighbours, and the level goes on to the next shot.
TEST(WheelOverTheLauncher, ABombGoesOffAndTheNextShotIsTaken) {
  Table table(armEndingIn('*'));
  const Ref<Object> bomb = table.bubble(20, 5);
  const Ref<Object> above = table.bubble(19, 5);
  const Ref<Object> beside = table.bubble(20, 4);
  const Ref<Object> rootOfTheArm = table.bubble(11, 5);
  table.ready();
  turnTheTipOverTheLauncher(table, bomb);
  ASSERT_FALSE(testing::Test::HasFailure());

  EXPECT_TRUE(bomb->get<ball>()->Destroyed);
  EXPECT_TRUE(!above || above->get<ball>()->Destroyed) << "the blast spared the bubble above it";
  EXPECT_TRUE(!beside || beside->get<ball>()->Destroyed) << "the blast spared the bubble beside it";
  EXPECT_TRUE(rootOfTheArm && !rootOfTheArm->get<ball>()->Destroyed && !rootOfTheArm->get<ball>()->falling);
  EXPECT_EQ(play::turn().shotsFired(), 0);
  ASSERT_TRUE(table.game.waitUntil(shotWouldBeAccepted, 3)) << "the bomb's bout held the launcher";
  EXPECT_FALSE(play::turn().DestoryCoring());
  EXPECT_EQ(play::status(), GameState::Playing);
  const Ref<Object> shot = table.shoot({-3, 3});
  ASSERT_TRUE(table.game.waitUntil([&] { return !shot || !shot->get<ball>()->setTarget; }, 3)) << "the shot hangs";
  EXPECT_EQ(play::turn().shotsFired(), 1);
}

// A collectable cannot be popped, blasted or dropped, at the border or over the launcher: it stays in its cell, still
// to be freed, and the level goes on: the next shot lands where the aim showed.
TEST(WheelOverTheLauncher, ACollectableStaysToBeFreedAndTheShotLandsWhereTheAimShowed) {
  Table table(armEndingIn('c'));
  const Ref<Object> collectable = table.bubble(20, 5);
  const Ref<Object> cell = collectable->get<ball>()->mesh;
  const Ref<Object> beside = table.bubble(20, 4);
  const int toFree = Ball_Collect::GetSurplusNumber();
  table.ready();
  turnTheTipOverTheLauncher(table, collectable);
  ASSERT_FALSE(testing::Test::HasFailure());

  table.game.wait(1);
  ASSERT_TRUE(collectable) << "it was removed";
  EXPECT_FALSE(collectable->get<ball>()->Destroyed);
  EXPECT_EQ(occupantOf(cell), collectable) << "it left its cell";
  EXPECT_EQ(Ball_Collect::GetSurplusNumber(), toFree) << "freed with a bubble beside it";
  EXPECT_TRUE(beside && !beside->get<ball>()->Destroyed) << "its neighbour popped";

  table.load(BallColor::red);
  table.ready();
  const Ref<Object> shot = play::launcherBubble();
  // The shot may land in the tick it leaves, so the cell shown is read while the aim is held.
  table.game.press(table.bubble(15, 5)->position());
  table.game.tick(2);
  const Ref<Object> shown = GameBallPositionData::Instance().GetmNextBall;
  ASSERT_TRUE(shown) << "the aim showed no cell";
  table.game.release();
  ASSERT_TRUE(table.game.waitUntil([&] { return !shot->get<ball>()->setTarget; }, 3)) << "the shot hangs";
  EXPECT_EQ(shot->get<ball>()->mesh, shown);
}

}  // namespace
