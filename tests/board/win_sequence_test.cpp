/*
 * Forces a win in small levels made for the test and follows what the game does next: the field
 * falls, the moves left are fired, and the won panel opens with the score and stars saved. Waits
 * are measured in game seconds through the driver, while one test moves the wall clock to show
 * that the result does not hang on it.
 */
#include "board_fixture.h"
#include "engine/physics/physics.h"
#include "play/ball.h"

namespace board_test {
namespace {

bool wonPanelIsOpen(Driver& game) { return game.panels().back() == "GameCountPanel"; }

// Sets the state instead of playing, so the field is still up and no move is spent when the win
// begins.
void winNow(Driver& game) {
  waitUntilReady(game);
  GamePlay::Instance->GameStatus(GameState::Win);
}

TEST(WinSequence, DropsTheFieldFiresTheMovesLeftAndOpensTheWonPanel) {
  Driver game(withLevelFile(4, levelText(ModeGame::Vertical, 5, solidRows(3))));
  winNow(game);
  EXPECT_NEAR(secondsUntil(game, [] { return bubbleAt(0, 0)->get<ball>()->falling; }), 1.5f, 0.02f);

  std::set<Ref<Object>> fired;
  for (int shot = 1; shot <= 5; ++shot) {
    // The move is already taken off when its shot is seen: 4 are left at the first, 0 at the
    // fifth.
    EXPECT_EQ(LevelData::LimitAmount(), 5 - shot);
    const Ref<Object> bonus = findObject("-Ball")->children().back();
    fired.insert(bonus);
    game.tick(4);
    const Vec2 velocity = bonus->get<Body>()->velocity;
    // The shots fan out by a fixed step: the scaled slope runs from -2.7 at the first to -1.5 at
    // the fifth.
    EXPECT_NEAR(7 * velocity.x / velocity.y, -3 + 0.3f * float(shot), 0.01f);
    game.tick();
  }
  EXPECT_EQ(fired.size(), 5u);

  ASSERT_TRUE(prefs::has("WinTime"));
  EXPECT_THAT(
      secondsUntil(game, [&game] { return wonPanelIsOpen(game); }), testing::AllOf(testing::Ge(2), testing::Le(7.1f)));
  EXPECT_EQ(findObject("StartFallMesh")->childCount(), 0);
}

TEST(WinSequence, ABubbleThatStaysUpHoldsTheResultBackNoLongerThanItsLimitWhenTheClockIsSetBack) {
  Driver game(withLevelFile(4, levelText(ModeGame::Vertical, 2, solidRows(3))));
  winNow(game);
  ASSERT_TRUE(game.waitUntil([] { return prefs::has("WinTime"); }));
  // A child that never falls keeps StartFallMesh from emptying, so the panel can open only through
  // the time limit.
  Object::create("Stuck", findObject("StartFallMesh"));
  wallClock::shift(-24 * 3600);
  EXPECT_THAT(secondsUntil(game, [&game] { return wonPanelIsOpen(game); }), testing::Le(7.1f));
}

TEST(WinSequence, AWinBelowTheFirstStarEarnsItAndAWorseReplayLowersNothing) {
  Driver game(withLevelFile(3, levelText(ModeGame::CleanAllBall, 2, "1 3")));
  const auto finish = [&game] {
    winNow(game);
    ASSERT_TRUE(game.waitUntil([&game] { return wonPanelIsOpen(game); }));
  };
  finish();
  EXPECT_EQ(prefs::getInt("Score3"), 50000);
  EXPECT_EQ(prefs::getInt("Level.003.StarsCount"), 1);

  game.wait(5);
  // Both values are set above what the forced win earns, so a replay that simply overwrote them
  // would show.
  prefs::setInt("Score3", 65000);
  prefs::setInt("Level.003.StarsCount", 2);
  game.tap("GameCountPanel/Panel/Main/RePlayBtn");
  ASSERT_TRUE(game.waitUntil([] { return GamePlay::Instance && status() == GameState::PreTutorial; }));
  finish();
  EXPECT_EQ(prefs::getInt("Score3"), 65000);
  EXPECT_EQ(prefs::getInt("Level.003.StarsCount"), 2);
}

}  // namespace
}  // namespace board_test
