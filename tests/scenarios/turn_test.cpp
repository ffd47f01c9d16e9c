#include <gmock/gmock.h>

#include "board/bubble_count.h"
#include "board/cell_model.h"
#include "board/game_switches.h"
#include "board/landing_cells.h"
#include "board/level_builder.h"
#include "board/wheel.h"
#include "common/boost_type.h"
#include "common/layers.h"
#include "drive/level_access.h"
#include "engine/physics/physics.h"
#include "engine/ui/text.h"
#include "play/ball.h"
#include "play/running_level.h"
#include "play/shot_sizes.h"
#include "play/table.h"
#include "play/wheel_arm.h"
#include "progress/player_store.h"
#include "specials/base_ball.h"
#include "specials/color_changer.h"

namespace {

using enum BallColor;
using testing::Contains;
using testing::ElementsAre;

int moves() { return int(LevelData::LimitAmount()); }

int beesInPlace() {
  return int(std::ranges::count_if(
      findObject("Spiders")->children(), [](const Ref<Object>& place) { return place->childCount() > 0; }));
}

// A wheel's arm of red under a single bubble, its tip turned beside the launcher: under two bubbles to the right of its
// centre, too far to pop, and well within the step that an ungoverned launch would take.
const TableSetup kArmBesideTheLauncher{.mode = ModeGame::Rounded,
    .rows = {".", ".", ".", ".", ".....C.....", ".....r.....", ".....r.....", ".....r.....", ".....r.....",
        ".....r.....", ".....r.....", ".....r.....", ".....r.....", ".....r.....", ".....b....."}};

Ref<Object> turnTheArmBesideTheLauncher(Table& table) {
  const Ref<Object> tip = table.bubble(20, 5);
  Object& wheel = LockLevelRounded::Instance->object();
  const Vec2 toLauncher = Table::kLauncher - wheel.position();
  const float overTheLauncher = liftTheArmAndAimItAtTheLauncher(table, tip);
  constexpr float kBeside = 1.2f;
  wheel.localRotation(overTheLauncher + glm::degrees(kBeside / glm::length(toLauncher)));
  table.game.tick(2);
  const Vec2 offset = tip->position() - Table::kLauncher;
  EXPECT_GT(offset.x, 0);
  EXPECT_GT(glm::length(offset), play::kRadiusAtRest);
  EXPECT_LT(glm::length(offset), 2);
  EXPECT_FALSE(tip->get<ball>()->Destroyed);
  return tip;
}

// A shot weighed by its pull, as every one but a run's first, leaves fast. The cell shown is read while the aim is
// held, for the shot may land in the tick it leaves.
void shootFastIntoTheCellShownBeside(Table& table, Vec2 pointer, const Ref<Object>& beside) {
  MGameSwitch::IsShotFristBall = true;
  table.ready();
  table.load(red);
  const Ref<Object> shot = play::launcherBubble();
  table.game.press(pointer);
  table.game.tick(2);
  const Ref<Object> shown = GameBallPositionData::Instance().GetmNextBall;
  ASSERT_THAT(AllMeshsData::Instance().GetNearObjcet(beside->get<ball>()->mesh), Contains(shown));
  table.game.release();
  ASSERT_TRUE(table.game.waitUntil([&] { return !shot->get<ball>()->setTarget; }, 3)) << "the shot hangs in the field";
  EXPECT_EQ(shot->get<ball>()->mesh, shown);
}

TEST(Turn, AGroupBurstsOutwardsFromTheShotAndHoldsTheNextOne) {
  Table table({.rows = {"bbbbgrrgbbb", "bbbbrrbbbb."}});
  const Ref<Object> shot = table.shoot(red, 2, 5);
  table.game.waitUntil([] { return mainscript::Score > 0; });
  EXPECT_EQ(mainscript::Score, 40);
  EXPECT_FALSE(shot);

  // One burst every 0.03 s, each within a tick of its moment.
  std::vector<float> bursts{gameTime()};
  for (int score = 40; score < 200 && gameTime() < bursts.front() + 0.5f;) {
    table.game.tick();
    if (std::exchange(score, mainscript::Score) < mainscript::Score) bursts.push_back(gameTime());
  }
  ASSERT_EQ(bursts.size(), 5u);
  for (size_t index = 1; index < bursts.size(); ++index) {
    EXPECT_NEAR(bursts[index] - bursts.front(), 0.03f * float(index), kTickSeconds) << index;
  }
  EXPECT_EQ(mainscript::Score, 200);

  const float lastBurst = bursts.back();
  table.ready();
  EXPECT_GE(gameTime() - lastBurst, 0.69f);
  EXPECT_EQ(mainscript::Score, 200);
  EXPECT_EQ(table.liveBubbles(), 17);
  EXPECT_EQ(CleanBallData::UIBallNumber(), 17);
}

TEST(Turn, TwoOfAColourStayAndCloudsJoinWhileIceOnlyThaws) {
  Table table({.rows = {"bbbbbIRbbbb", "bbbbbrgbbb.", "y.........."}});
  table.shoot(green, 2, 7);
  table.settle();
  EXPECT_EQ(mainscript::Score, 0);

  table.shoot(red, 2, 5);
  table.settle();
  EXPECT_EQ(mainscript::Score, 3 * 40);
  EXPECT_FALSE(table.bubble(0, 6));
  ASSERT_TRUE(table.bubble(0, 5));
  EXPECT_FALSE(table.bubble(0, 5)->find("iceCube(Clone)"));
}

TEST(Turn, AShotBesideAThornScoresOnceAndStillPopsItsGroup) {
  Table table({.rows = {"bbbbbrrbbbb", "bbbb^rbbbb."}});
  table.shoot(red, 2, 5);
  table.settle();
  EXPECT_EQ(mainscript::Score, 4 * 40);
}

TEST(Turn, WhatIsCutLooseFallsIntoTheCupsOrIsRemovedBelowThem) {
  Table table({.rows = {"bbbbbrbbbbb", "....rrg....", "......yy..."}});
  const Ref<Object> stray = table.bubble(2, 7);
  table.bubble(1, 6)->remove();
  table.shoot(red, 2, 4);
  ASSERT_TRUE(table.game.waitUntil([&] { return stray->get<ball>()->falling; }));
  stray->position({0, -9});
  table.settle();
  EXPECT_FALSE(stray);
  EXPECT_THAT((std::array{150, 300, 550}), Contains(mainscript::Score - 4 * 40));
}

TEST(Turn, ADoubleTapFiresOnceAndTheSlotsEmptyWithTheMoves) {
  Table table({.moves = 3, .rows = {"###########"}});
  table.shoot({-2, 2});
  table.game.wait(0.5f);
  table.game.shoot({-2, 2});
  EXPECT_EQ(moves(), 2);

  table.ready();
  const Ref<Object> waiting = play::nextBubble();
  table.game.tap("Change");
  const Ref<Object> second = table.shoot({0, 2});
  EXPECT_EQ(second, waiting);
  table.ready();
  EXPECT_FALSE(play::nextBubble());
  EXPECT_FALSE(table.game.shown("ShotBallBGAnimation/BG2"));

  const Vec2 place = second->position();
  table.shoot({2, 2});
  table.game.wait(1.2f);
  EXPECT_EQ(second->position(), place);
  EXPECT_FALSE(table.game.shown("ShotBallBGAnimation/BG"));
}

// A quick player presses again while the shot flies. Once a late end-of-bout notice has lifted the ban on aiming,
// the aim shows where the next shot would go; the shot in the air keeps to the cell that the aim showed at its release.
TEST(Turn, APressWhileTheShotFliesLeavesItToTheCellItWasAimedAt) {
  Table table({.rows = {"bbbbbbbbbbb", "rbbbbbbbbb."}});
  const Ref<Object> aimed = table.cell(2, 5);
  const Ref<Object> shot = table.shoot(red, 2, 5);
  Ball_ChangeColorBall::ChangeColor_BanShotBall_false();
  table.game.press(table.cell(2, 0)->position());
  ASSERT_TRUE(table.game.waitUntil([&] { return GameBallPositionData::Instance().GetmNextBall == table.cell(2, 0); }))
      << "the press never aimed";

  ASSERT_TRUE(table.game.waitUntil([&] { return !shot->get<ball>()->setTarget; }, 3)) << "the shot hangs in the field";
  EXPECT_EQ(shot->get<ball>()->mesh, aimed);
  EXPECT_EQ(occupantOf(aimed), shot);
  table.game.release();
  EXPECT_TRUE(table.game.waitUntil(shotWouldBeAccepted, 5)) << "the turn never ended";
}

// Right after a miss a shot's speed is left alone for a moment, so a quick player's next shot can fly several times
// faster than usual. It can then reach the top border while it is still being drawn onto its cell, and it takes that
// cell all the same rather than the one beside it.
TEST(Turn, AFastShotThatMeetsTheTopBorderWhileSnappingTakesTheCellItWasAimedAt) {
  Table table({.rows = {"bbbbbbb...b", "bbbbbb.....", "bbbbb......", "b.........b", "b.........b", "b.........b",
                   "b.........b", "b.........b"}});
  const Ref<Object> aimed = table.cell(0, 8);
  MGameSwitch::IsShotFristBall =
      true;  // the launch then weighs the shot by its pull, as for every shot but a run's first
  table.ready();
  play::turn().dropDownTime = gameTime() + 1;
  const Ref<Object> shot = table.shoot(Table::kLauncher + unit(aimed->position() - Table::kLauncher) * 3.0f);
  ASSERT_EQ(GameBallPositionData::Instance().GetmNextBall, aimed);

  ASSERT_TRUE(table.game.waitUntil([&] { return !shot->get<ball>()->setTarget; }, 3)) << "the shot hangs in the field";
  EXPECT_EQ(shot->get<ball>()->mesh, aimed);
}

// A bubble still swaying from the last landing stands a little off its cell. A shot that stops against it on a wheel
// takes the cell that the aim showed beside it, not another free cell that the sway has brought nearer to the bubble.
TEST(Turn, OnAWheelAShotStoppedByASwayingBubbleTakesTheCellItWasAimedAt) {
  Table table(
      {.mode = ModeGame::Rounded, .rows = {".", ".", ".", "....rrr....", "....rCrr...", "....rrr....", "....r......"}});
  const Ref<Object> swaying = table.bubble(12, 4);
  table.ready();
  const Vec2 home = swaying->position();
  swaying->position(home + Vec2(0.06f, 0));
  const Ref<Object> shot = table.shoot(home);
  const Ref<Object> shown = GameBallPositionData::Instance().GetmNextBall;
  ASSERT_THAT(AllMeshsData::Instance().GetNearObjcet(swaying->get<ball>()->mesh), Contains(shown));

  ASSERT_TRUE(table.game.waitUntil([&] { return !shot->get<ball>()->setTarget; }, 3)) << "the shot hangs in the field";
  EXPECT_EQ(shot->get<ball>()->mesh, shown);
}

// The wheel goes on turning after a landing and can carry a bubble over the launcher, where the aim starts inside it
// while a shot leaves too fast to meet it. Brought beside the launcher the bubble stays; brought over its centre it
// pops, what hung from it falls, and the next shot lands where the aim showed.
TEST(Turn, OnAWheelABubbleTurnedOverTheLauncherPopsAndTheShotLandsWhereTheAimShowed) {
  Table table({.mode = ModeGame::Rounded,
      .rows = {".", ".", ".", ".", ".....C.....", ".....r.....", ".....r.....", ".....r.....", ".....r.....",
          ".....r.....", ".....r.....", ".bbbbr.....", ".....r.....", ".....r.....", "....yy....."}});
  const Ref<Object> tip = table.bubble(20, 5);
  const Ref<Object> hangingOnTheTip = table.bubble(20, 4);
  const Ref<Object> aimedAt = table.bubble(17, 1);
  Object& wheel = LockLevelRounded::Instance->object();
  const float towardsTheLauncher = liftTheArmAndAimItAtTheLauncher(table, tip);
  ASSERT_FALSE(testing::Test::HasFailure());

  wheel.localRotation(-towardsTheLauncher);
  table.game.tick(2);
  ASSERT_GT(glm::distance(tip->position(), Table::kLauncher), play::kRadiusAtRest);
  EXPECT_FALSE(tip->get<ball>()->Destroyed) << "a bubble beside the launcher popped";

  wheel.localRotation(towardsTheLauncher);
  table.game.tick(2);
  ASSERT_LT(glm::distance(tip->position(), Table::kLauncher), play::kRadiusAtRest);
  EXPECT_TRUE(tip->get<ball>()->Destroyed);
  EXPECT_TRUE(hangingOnTheTip->get<ball>()->falling);

  shootFastIntoTheCellShownBeside(table, aimedAt->position(), aimedAt);
}

// The launch's own step is governed like every later one, so it does not carry the shot past a bubble that the wheel
// has turned beside the launcher: the aim stops at it, and so must the shot.
TEST(Turn, OnAWheelAShotTakesTheCellShownBesideABubbleJustAboveTheLauncher) {
  Table table(kArmBesideTheLauncher);
  const Ref<Object> tip = turnTheArmBesideTheLauncher(table);
  ASSERT_FALSE(testing::Test::HasFailure());
  const Vec2 pointer = Table::kLauncher + Vec2(std::cos(glm::radians(35.0f)), std::sin(glm::radians(35.0f))) * 3.0f;
  shootFastIntoTheCellShownBeside(table, pointer, tip);
}

// Nor does it carry a fire bubble past one, unburnt.
TEST(Turn, OnAWheelAFireBubbleBurnsABubbleJustAboveTheLauncher) {
  Table table(kArmBesideTheLauncher);
  const Ref<Object> tip = turnTheArmBesideTheLauncher(table);
  ASSERT_FALSE(testing::Test::HasFailure());
  table.arm("FireBallBoost");
  MGameSwitch::IsShotFristBall = true;
  const Ref<Object> fire = table.shoot(Table::kLauncher + unit(tip->position() - Table::kLauncher) * 3.0f);
  ASSERT_TRUE(fire->get<ball>()->fireBall);
  EXPECT_TRUE(table.game.waitUntil([&] { return tip->get<ball>()->Destroyed; }, 1)) << "the fire passed it by";
}

// What the previous turn cut loose may still be falling while the next shot flies, and touches nothing: with no
// neighbour left to stop it beside its cell, the shot takes the cell all the same, and the turn goes on.
TEST(Turn, AShotTakesItsCellWhenItsNeighboursHaveBegunToFall) {
  Table table({.rows = {"bbbbbbbbbbb", "rbbbbbbbbb."}});
  const Ref<Object> aimed = table.cell(2, 5);
  const Ref<Object> shot = table.shoot(red, 2, 5);
  for (int column = 0; column < 10; ++column) table.bubble(1, column)->get<ball>()->StartFall();

  ASSERT_TRUE(table.game.waitUntil([&] { return !shot->get<ball>()->setTarget; }, 3)) << "the shot hangs in the field";
  EXPECT_EQ(shot->get<ball>()->mesh, aimed);
  EXPECT_TRUE(table.game.waitUntil(shotWouldBeAccepted, 5)) << "the turn never ended";
}

// The bubbles that the shot was aimed beside may burst while it flies, as when the last shot's group pops under a quick
// player. Soap lets a shot through, so with only soap left beside its cell the shot takes the cell, and the turn goes
// on.
TEST(Turn, AShotTakesItsCellWhenItsOnlyNeighboursAreSoap) {
  Table table({.rows = {"bbbbbbbbbbb", "bbbbbbbbbb.", "....o.o...."}});
  const Ref<Object> aimed = table.cell(2, 5);
  const Ref<Object> shot = table.shoot(red, 2, 5);
  ASSERT_EQ(GameBallPositionData::Instance().GetmNextBall, aimed);
  for (const int column : {4, 5}) table.bubble(1, column)->remove();
  table.game.tick();
  std::vector<std::string> beside;
  for (const Ref<Object>& neighbour : AllMeshsData::Instance().GetNearObjcet(aimed)) {
    if (const Ref<Object> occupant = occupantOf(neighbour)) beside.push_back(occupant->tag());
  }
  ASSERT_THAT(beside, ElementsAre("soap", "soap"));

  ASSERT_TRUE(table.game.waitUntil([&] { return !shot->get<ball>()->setTarget; }, 3)) << "the shot hangs in the field";
  EXPECT_EQ(shot->get<ball>()->mesh, aimed);
  EXPECT_TRUE(table.game.waitUntil(shotWouldBeAccepted, 5)) << "the turn never ended";
}

TEST(Turn, TheLauncherGivesUpAColourThatHasLeftTheField) {
  Table table({.rows = {"bbbbbrrbbbb"}});
  table.shoot(red, 1, 5);
  table.settle();
  table.load(red);
  table.game.tick(2);
  EXPECT_EQ(play::launcherBubble()->tag(), "blue");
  EXPECT_EQ(play::nextBubble()->tag(), "blue");
}

TEST(Turn, TheOfferOpensAfterTheLastMiss) {
  Table table({.moves = 2, .rows = {"###########"}});
  table.shoot({-2, 2});
  table.shoot({2, 2});
  table.game.waitUntil([] { return !play::turn().newBall; });
  table.game.wait(1.4f);
  EXPECT_EQ(play::status(), GameState::Playing);
  table.game.wait(0.2f);
  EXPECT_THAT(table.game.panels(), Contains("ContinuePanel"));
}

TEST(Turn, FiveMovesOrderedAtTheLastMomentKeepTheLevelGoing) {
  Table table({.moves = 2, .rows = {"###########"}});
  table.shoot({-2, 2});
  table.shoot({2, 2});
  table.game.wait(1.2f);
  // They take longer to arrive than the loss takes to be declared.
  InitScript::Instance->SpendBoost(BoostType::FiveBallsBoost, true);
  table.game.wait(5);
  EXPECT_EQ(play::status(), GameState::Playing);
  table.shoot({0, 2});
  EXPECT_EQ(moves(), 4);
}

TEST(Combo, SixPopsBringSixBeesAndADoubleScoreThatEndsWithAMissOrTheLevel) {
  const TableSetup field{.rows = {"###########", "rb########."}};
  Table table(field);
  const auto popSixPairs = [&] {
    for (int step = 0; step < 6; ++step) {
      table.settle();
      for (const int column : {5, 6}) {
        const Ref<Object> cell = table.cell(2, column);
        const Ref<Object> target = creatorBall::Instance->createBall(cell->position(), red);
        cell->get<Grid>()->Busy(target);
      }
      EXPECT_EQ(mainscript::doubleScore, 1);
      table.shoot(red, 3, 5);
    }
    table.settle();
  };
  popSixPairs();
  EXPECT_EQ(beesInPlace(), 6);
  EXPECT_EQ(mainscript::doubleScore, 2);

  // Straight down into the gold cup, below the bees.
  const Ref<Object> dropped = table.bubble(1, 1);
  const int before = mainscript::Score;
  dropped->get<ball>()->StartFall();
  dropped->position({0, -4.4f});
  dropped->get<Body>()->velocity = Vec2(0);
  ASSERT_TRUE(table.game.waitUntil([&] { return !dropped; }, 3));
  EXPECT_EQ(mainscript::Score - before, 2 * 500 + 50);

  table.shoot(blue, 2, 9);
  table.settle();
  EXPECT_EQ(beesInPlace(), 4);
  EXPECT_EQ(mainscript::doubleScore, 1);

  popSixPairs();
  EXPECT_EQ(mainscript::doubleScore, 2);
  table.restart(field);
  EXPECT_EQ(mainscript::doubleScore, 1);
}

// Bees at the start come from both sides; points given as a number count and show like any other.
TEST(Combo, StartingBeesFlyInAndPlainPointsShow) {
  Table table({.rows = {"###########"}});
  creatorBall::Instance->ShowBugs();
  table.game.wait(2);
  EXPECT_EQ(beesInPlace(), 2);

  const int before = mainscript::Score;
  mainscript::Instance->PopupScore(25, {0, 1});
  EXPECT_EQ(mainscript::Score - before, 25);
  const auto shown = [](const Ref<Text>& label) { return label->text == "25" && label->object().activeInTree(); };
  EXPECT_TRUE(std::ranges::any_of(findObject("CanvasScore")->getAllInTree<Text>(), shown));

  ball& bubble = *table.bubble(0, 0)->get<ball>();
  bubble.HitBug1(2);
  bubble.HitBug1(3);
  EXPECT_EQ(bubble.HitBug1(), 2) << "a bubble's bee hits stop at two";
}

TEST(Turn, AShotIntoTheTopRowOfAClearAllLevelPopsItself) {
  Table table({.mode = ModeGame::CleanAllBall, .rows = {"bg.......gb"}});
  const Ref<Object> shot = table.shoot(blue, 0, 5);
  table.settle();
  EXPECT_FALSE(shot);
  EXPECT_EQ(CleanBallData::UIBallNumber(), 4);
}

TEST(Turn, AFreedAnimalFliesToTheGoalInsteadOfACup) {
  Table table({.rows = {"bbbbbbbbbbb"}});
  LevelData::Mode = ModeGame::Animals;
  play::turn().TotalTargets = 1;
  const Ref<Object> animal = table.bubble(0, 0);
  animal->get<ball>()->StartFall();
  table.bubble(0, 1)->get<ball>()->StartFall();
  table.game.wait(0.55f);
  EXPECT_LT(glm::distance(animal->position(), Vec2(2.3f, 6)), 0.01f);
  table.game.wait(0.15f);
  EXPECT_FALSE(animal);
  EXPECT_EQ(play::turn().TargetCounter1, 1);
  EXPECT_EQ(mainscript::Score, 0);
}

TEST(Turn, AShotPassesThroughSoap) {
  Table table({.rows = {"###########", "####oo####.", "#####o#####"}});
  const Ref<Object> shot = table.shoot(table.cell(2, 5)->position());
  table.settle();
  EXPECT_FALSE(table.bubble(2, 5));
  EXPECT_THAT((std::array{table.bubble(1, 4), table.bubble(1, 5)}), Contains(shot));
  const auto isSoap = [](const Ref<Object>& bubble) { return bubble->tag() == "soap"; };
  EXPECT_EQ(mainscript::Score, 40 * (3 - std::ranges::count_if(play::turn().Balls->children(), isSoap)));
}

}  // namespace
