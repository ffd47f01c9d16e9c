#include "board/game_switches.h"
#include "board_fixture.h"

namespace board_test {
namespace {

// Stones only, so that every shot stays where it lands.
DriverOptions stoneCeiling(int moves) {
  return withLevelFile(4, levelText(ModeGame::Vertical, moves, "1 8 8 8 8 8 8 8 8 8 3\n8 8 8 8 8 8 8 8 8 8 8"));
}

TEST(LauncherSlots, EmptyWithTheMovesAndLeaveTheFieldAloneAfterASwap) {
  Driver game(stoneCeiling(2));
  waitUntilReady(game);
  const Ref<Object> swappedIn = nextBubble();
  mainscript::Instance->ChangeBoost();
  game.wait(0.5f);
  ASSERT_EQ(loadedBubble(), swappedIn);

  game.shoot({-1, 3});
  waitUntilReady(game);
  const Vec2 landed = swappedIn->position();
  EXPECT_FALSE(nextBubble());
  EXPECT_FALSE(Grid::GetShotBallBG2()->active());
  EXPECT_TRUE(Grid::GetShotBallBG1()->active());

  game.shoot({1, 3});
  game.wait(1.2f);
  EXPECT_NEAR(glm::distance(swappedIn->position(), landed), 0, 0.05f);
  EXPECT_FALSE(loadedBubble());
  EXPECT_FALSE(Grid::GetShotBallBG1()->active());
}

TEST(ShotPause, RefusesASecondReleaseAndNeverUndoesAPanelsHold) {
  Driver game(stoneCeiling(9));
  waitUntilReady(game);
  game.shoot({-1, 3});
  game.wait(0.5f);
  EXPECT_TRUE(MGameSwitch::GetGameLogicActiveStatue());
  game.shoot({1, 3});
  EXPECT_EQ(LevelData::LimitAmount(), 8);

  waitUntilReady(game);
  game.shoot({1, 3});
  game.key('\x1b');
  game.wait(1);
  EXPECT_EQ(game.panels().back(), "GameQuitPanel");
  EXPECT_FALSE(MGameSwitch::GetGameLogicActiveStatue());
}

}  // namespace
}  // namespace board_test
