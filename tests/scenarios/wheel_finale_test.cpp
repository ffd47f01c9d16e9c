#include <gtest/gtest.h>

#include "board/level_builder.h"
#include "engine/audio/sound.h"
#include "play/ball.h"
#include "play/running_level.h"
#include "play/table.h"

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

}  // namespace
