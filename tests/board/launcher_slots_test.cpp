#include "board/game_switches.h"
#include "board_fixture.h"
#include "common/layers.h"
#include "engine/physics/physics.h"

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
