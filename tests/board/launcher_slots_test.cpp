#include "board/game_switches.h"
#include "board/wheel.h"
#include "board_fixture.h"
#include "common/layers.h"
#include "engine/physics/physics.h"
#include "play/ball.h"
#include "play/bouncer.h"

namespace board_test {
namespace {

constexpr float kNearlyLoaded = 0.25f;  // of the 0.3 s that a bubble takes to reach the launcher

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

// The last turn's leave to swap can come due while the next shot flies, and a quick swap then catches the bubble still
// on its way to the launcher: it goes back to wait beside it, and no bubble is lost, so every move left has a bubble.
TEST(LauncherSlots, ASwapDuringTheHandOverKeepsBothBubbles) {
  Driver game(stoneCeiling(3));
  waitUntilReady(game);
  game.shoot({-1, 3});
  ASSERT_TRUE(
      game.waitUntil([] { return loadedBubble() && loadedBubble()->get<bouncer>()->GetIsBounceToCapulting(); }));
  game.wait(kNearlyLoaded);
  ASSERT_TRUE(loadedBubble()->get<bouncer>()->GetIsBounceToCapulting());
  ASSERT_TRUE(nextBubble() && nextBubble() != loadedBubble());
  const Ref<Object> travelling = loadedBubble();
  const Ref<Object> made = nextBubble();
  MGameSwitch::LeadManager::IsBanChangeBall = false;
  mainscript::Instance->ChangeBoost();
  game.wait(1);
  EXPECT_EQ(loadedBubble(), made);
  EXPECT_EQ(nextBubble(), travelling) << "the bubble on its way was let go";

  waitUntilReady(game);
  game.shoot({1, 3});
  EXPECT_TRUE(game.waitUntil([&] { return loadedBubble() == travelling && shotWouldBeAccepted(); }, 3))
      << "the last move has nothing to shoot";
}

// Stones to the right of a wheel's centre. Turned some 60 degrees clockwise, their outer edge comes down to within a
// few steps of the launcher: no cell lies beyond that edge, and every cell around row 13 is taken.
std::string stonesRightOfAWheelsCentre() {
  std::string rows = "0\n0\n0 0 0 0 0 0 1 8 8 8 8\n";
  for (int row = 3; row < 12; ++row) rows += row == 4 ? "0 0 0 0 0 7 8 8 8 8 8\n" : "0 0 0 0 0 0 8 8 8 8 8\n";
  return levelText(ModeGame::Rounded, 9, rows);
}

constexpr float kEdgeDown = -65;  // degrees, counterclockwise; the wheel turns back slowly from there
constexpr float kShortPull = 1;   // how far from the launcher the release is
constexpr float kFewSteps = 0.1f;

// A quick shot stops against that edge, at row 13, just after it leaves, finds no free cell and pops without ever
// joining the field: the launcher lets go of it all the same, and the next bubble can be shot.
TEST(LauncherSlots, AShotThatPopsWhereItStoppedInItsFirstStepLeavesTheLauncherToTheNextBubble) {
  Driver game(withLevelFile(4, stonesRightOfAWheelsCentre()));
  waitUntilReady(game);
  LockLevelRounded::Instance->object().localRotation(kEdgeDown);
  // The launch then weighs the shot by its pull, as for every shot but a run's first: a short pull makes it quick.
  MGameSwitch::IsShotFristBall = true;
  const Vec2 launcher = mainscript::Instance->boxCatapult->position();
  const Ref<Object> shot = loadedBubble();
  game.shoot(launcher + unit(bubbleAt(13, 10)->position() - launcher) * kShortPull);
  ASSERT_TRUE(game.waitUntil([&] { return !shot || !shot->get<ball>()->setTarget; }, kFewSteps)) << "the shot flew on";
  ASSERT_TRUE(game.waitUntil([&] { return !shot; }, 1)) << "the shot did not pop";

  EXPECT_TRUE(game.waitUntil(shotWouldBeAccepted, 1.5f)) << "the launcher holds on to the popped shot";
  game.shoot({-1, 3});
  EXPECT_EQ(LevelData::LimitAmount(), 7);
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

// "Play on" lies above the launcher, where a release shoots: the tap that closes the question only closes it. While the
// level is held the aim stays shut, but the landing of a shot opens it again, so the case is a pause taken after a
// shot has landed and before its pops are over (on a shipped level, where it pops a group). Then the aim is open under
// the question, and the launcher takes shots from the tick of the tap.
class PlayOnTap : public testing::TestWithParam<float> {};

TEST_P(PlayOnTap, ShootsNothing) {
  Driver game({.level = 30});
  waitUntilReady(game);
  game.shoot({0, 3});
  game.wait(GetParam());
  const int movesWhenPaused = int(LevelData::LimitAmount());
  game.key('\x1b');
  game.wait(1);
  ASSERT_EQ(game.panels().back(), "GameQuitPanel");
  ASSERT_FALSE(MGameSwitch::CloseLineOnAngle()) << "the aim is shut under the pause: the case proves nothing";
  game.tap("GameQuitPanel/Panel/Btn_No");
  const bool shotOrCouldShoot = LevelData::LimitAmount() < movesWhenPaused || shotWouldBeAccepted();
  ASSERT_TRUE(shotOrCouldShoot) << "the launcher took no shot in the tick of the tap: the case proves nothing";
  game.wait(1);
  EXPECT_NE(game.panels().back(), "GameQuitPanel");
  EXPECT_EQ(LevelData::LimitAmount(), movesWhenPaused) << "the tap on Play on shot a bubble";
  EXPECT_TRUE(shotWouldBeAccepted());
}

// Seconds after the shot: just landed, and amid the last of its pops.
INSTANTIATE_TEST_SUITE_P(PausedBetweenTheLandingAndTheLastPop, PlayOnTap, testing::Values(0.3f, 1.1f));

// The scene keeps cells out of every contact: their colliders are triggers on a layer paired with none.
// Made solid and paired, an empty cell claims a bubble that passes through it.
TEST(Cells, AnEmptyCellClaimsABubbleThatPassesThroughIt) {
  Driver game(stoneCeiling(9));
  waitUntilReady(game);
  const Ref<Grid> cell = cellAt(0, 1)->get<Grid>();
  bubbleAt(0, 1)->remove();
  game.tick();
  ASSERT_FALSE(cell->Busy());

  physics::pairLayers(layer::kCell, layer::kFalling, physics::Pairing::Solid);
  creatorBall::Instance->EnableGridColliders();
  cellAt(0, 1)->get<BoxCollider>()->trigger(false);
  const Ref<Object> passing = Object::create("ball passing by");
  passing->layer(layer::kFalling);
  passing->position(cellAt(0, 1)->position());
  passing->add<Body>()->gravityScale = 0;
  passing->add<CircleCollider>()->radius(0.3f);
  game.tick(2);
  EXPECT_EQ(cell->Busy(), passing);
  EXPECT_NE(cellAt(0, 2)->get<Grid>()->Busy(), passing) << "a cell that holds a bubble keeps it";
}

}  // namespace
}  // namespace board_test
