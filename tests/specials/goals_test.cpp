/*
 * Checks how a level's goal is counted, shown and won: stars for cleared top cells, cakes to bring
 * down, and the wheel's centre. It also covers the tally of collected bubbles and the goal icon on
 * the map. Progress is read from the label on the canvas, so a test sees what the player would
 * see. The count runs ahead of the animation, and several tests check the number first and the
 * flight after it.
 */
#include <gtest/gtest.h>

#include "board/level_status.h"
#include "common/layers.h"
#include "common/target.h"
#include "engine/build/pieces.h"
#include "engine/build/spawn.h"
#include "engine/render/drawable.h"
#include "engine/ui/image.h"
#include "meta/on_the_map.h"
#include "play/ball.h"
#include "play/mainscript.h"
#include "play/table.h"
#include "progress/player_store.h"
#include "specials/base_ball.h"
#include "specials/collect_tally.h"
#include "specials/collectable.h"
#include "specials/target_icon.h"
#include "specials/top_stars.h"

namespace {

using enum BallColor;

// Stars read as earned of needed, such as "2/6"; cakes read as a bare number still to come, such
// as "2".
std::string goal(Table& table) { return table.game.text("Canvas/Target"); }

// Game time from the shot until it stops.
float landingOf(Table& table, const Ref<Object>& shot) {
  // The shot may vanish on landing, so an empty reference also counts as stopped and is tested
  // before the bubble is read. After 3 s the expectation fails, yet a time is still returned.
  EXPECT_TRUE(table.game.waitUntil([&] { return !shot || !shot->get<ball>()->setTarget; }, 3));
  return gameTime();
}

TEST(TopStars, AreEarnedAtOnceFlyToTheIconAndAreLostWhenACellIsRefilled) {
  // The two open cells at the ends count from the start, hence 2/6. Popping the three reds makes
  // 5/6, and filling one of their cells again brings it to 4/6.
  Table table({.rows = {".gvgrrrgvg."}});
  EXPECT_EQ(goal(table), "2/6");

  const float landed = landingOf(table, table.shoot(red, 1, 5));
  ASSERT_TRUE(table.game.waitUntil([&] { return goal(table) == "5/6"; }, 2));
  EXPECT_LT(gameTime() - landed, 0.1f) << "counted as the pops begin";

  // Each star's own flight, from its appearance until it rests on the icon.
  const Vec2 icon = findObject("Canvas/Target_Icon")->position();
  std::map<Ref<SmoothMove>, float> began;
  std::map<Ref<SmoothMove>, float> flights;
  // Ends after 2 s or with the third arrival. Since try_emplace keeps the first time entered for a
  // star, each flight runs from that star's own appearance to its first tick on the icon.
  for (const float until = gameTime() + 2; gameTime() < until && flights.size() < 3; table.game.tick()) {
    for (const Ref<SmoothMove>& star : findObject("-Meshes")->getAllInTree<SmoothMove>()) {
      const float start = began.try_emplace(star, gameTime()).first->second;
      if (glm::distance(star->object().position(), icon) < 0.01f) flights.try_emplace(star, gameTime() - start);
    }
  }
  ASSERT_EQ(flights.size(), 3u);
  for (const auto& [star, seconds] : flights)
    EXPECT_THAT(seconds, testing::AllOf(testing::Ge(0.8f), testing::Le(1.27f)));

  const float refilled = landingOf(table, table.shoot(yellow, 0, 5));
  ASSERT_TRUE(table.game.waitUntil([&] { return goal(table) == "4/6"; }, 2));
  // A star is lost only about half a second after the cell is filled, whereas it was earned within
  // 0.1 s.
  EXPECT_NEAR(gameTime() - refilled, 0.5f, 0.1f);
  EXPECT_TRUE(table.game.shown("Target_Icon/Ani"));
  table.game.wait(1);
  EXPECT_FALSE(table.game.shown("Target_Icon/Ani"));
}

TEST(TopStars, AreNeverMadeForAnyOtherGoal) {
  const std::vector<std::string> field{".gvgrrrgvgc"};
  Table table({.mode = ModeGame::CleanAllBall, .rows = field});
  for (const ModeGame mode : {ModeGame::CleanAllBall, ModeGame::Collect}) {
    // The constructor has already loaded the first mode, so only the second needs a restart.
    if (mode != ModeGame::CleanAllBall) table.restart({.mode = mode, .rows = field});
    // Marks the cell's bubble by hand, so that the mode alone can keep the star from being made.
    table.bubble(0, 5)->get<ball>()->isTarget = true;
    table.shoot(red, 1, 5);
    table.settle();
    EXPECT_FALSE(table.bubble(0, 5));
    EXPECT_EQ(mainscript::Instance->TargetCounter1, 0) << int(mode);
    EXPECT_FALSE(findObject("TargetStar(Clone)")) << int(mode);
  }
}

TEST(TopStars, ASpentBombOrMixerNoLongerFillsItsCell) {
  // The shot sets off the bomb at column 5. It goes together with m at column 4 and g at column 6,
  // and these three cells give 3/6.
  Table table({.rows = {"gvgvm*gvgvg", " ...b......."}});
  table.shoot(red, 1, 5);
  table.settle();
  EXPECT_EQ(goal(table), "3/6");
}

TEST(Cakes, AreHeldByAnyNeighbourOfTheirGroupAndWinBeforeTheyArrive) {
  // Only the upper cake touches the red bubble; the lower one hangs from the upper. The second of
  // waiting shows that both hold.
  Table table({.mode = ModeGame::Collect, .rows = {"gv...r...vg", " .....c.....", "......c...."}});
  table.game.wait(1);
  EXPECT_EQ(goal(table), "2");

  table.bubble(0, 5)->get<ball>()->OverrideGrowUp(0, false, false);
  // At this point the goal reads 0 and the level is won, while a cake is still on its way. It is
  // gone 1.1 s later.
  table.game.wait(0.25f);
  EXPECT_EQ(goal(table), "0");
  EXPECT_EQ(GamePlay::Instance->GameStatus(), GameState::Win);
  EXPECT_TRUE(findComponent<Ball_Collect>());
  table.game.wait(1.1f);
  EXPECT_FALSE(findComponent<Ball_Collect>());
}

TEST(Cakes, StayInTheirCellThroughABlastAndALightningRow) {
  Table table({.mode = ModeGame::Collect, .rows = {"gvgvgvgvgvg", " ...c*....!."}});
  const Ref<Object> cake = occupantOf(table.cell(1, 3));
  table.shoot(yellow, 2, 4);
  table.settle();
  // Hits the lightning directly, without a shot, so it clears the row that the cake stands in.
  table.bubble(1, 9)->get<BaseBall>()->HitLogic({});
  table.game.wait(1);
  table.settle();

  EXPECT_FALSE(table.bubble(1, 4));
  EXPECT_FALSE(table.bubble(1, 9));
  // The cell must still hold the very same object. It sits on the falling layer even while it
  // rests there.
  EXPECT_EQ(occupantOf(table.cell(1, 3)), cake);
  EXPECT_EQ(cake->layer(), layer::kFalling);
  EXPECT_EQ(goal(table), "1");
}

TEST(Cakes, OfAnAbandonedLevelAreForgotten) {
  const TableSetup setup{.mode = ModeGame::Collect, .rows = {"gvgvgrgvgvg", " .....c....."}};
  Table table(setup);
  table.restart(setup);
  // Cakes carried over from the first level would make this 2.
  EXPECT_EQ(goal(table), "1");
}

TEST(CollectTally, StoresOnlyWonLevelsUntilTheNextTaskDay) {
  using enum GameTypeCollect::GameCollectType;
  GameTypeCollect& tally = GameTypeCollect::Instance();
  tally.UpdateCollectType("red", 7, true);

  // False ends the level as not won and discards the seven reds, so redball stays at 0 below.
  tally.IsUpdateLocalCollectData(false);
  for (const char* tag : {"blue", "blue", "bluemisty", "bomb", "Ball"}) tally.UpdateCollectType(tag, 1, true);
  tally.UpdateCollectType(Prop_FireBall, 1, true);
  tally.UpdateCollectType(Prop_FireBall, 1, false);
  // Sets an earlier total after the counting and before the storing, so the sum has to be 10 + 2 =
  // 12.
  prefs::setInt("GameTypeCollect:blueball", 10);
  tally.IsUpdateLocalCollectData(true);

  EXPECT_EQ(tally.GetCollectType(blueball), 12);
  // A true call followed by a false one leaves the fireball at 0, and the tags "bluemisty" and
  // "bomb" do not raise misty or bomb.
  for (const auto kind : {redball, misty, bomb, Prop_FireBall}) EXPECT_EQ(tally.GetCollectType(kind), 0);
  EXPECT_TRUE(prefs::has("GameTypeCollect:none"));

  // Clears the stored totals. The twelve blues were already stored, so storing again must not
  // bring their key back.
  tally.Init();
  tally.IsUpdateLocalCollectData(true);
  EXPECT_FALSE(prefs::has("GameTypeCollect:blueball"));
}

TEST(GoalIcon, OnTheMapShowsOnlyTheTopAndTheRescueGoals) {
  Driver game;
  openMap(game);
  const std::vector<Picture> goals{loadPicture("bubbles/goal_icon_top"), loadPicture("bubbles/goal_icon_rescue")};
  // Each icon starts with this picture, so finding it afterwards means that the icon was left
  // alone.
  const Picture unset = loadPicture("bubbles/goal_icon_clear");

  const struct {
    Target goal;
    Picture shown;
    float scale;
  } cases[] = {{Target::Top, goals[0], 1}, {Target::Cherry, goals[1], 0.28f}, {Target::none, unset, 1},
      {Target::CleanAll, unset, 1}, {Target::Collect, unset, 1}};
  for (const auto& [target, shown, scale] : cases) {
    InitScript::Instance->currentTarget = target;
    const Ref<Object> icon = assemble(image("Icon", "bubbles/goal_icon_clear"), findObject("Canvas"));
    // The pictures have to be set before the tick, in which the icon picks one.
    icon->add<TargetIcon>()->targets = goals;
    game.tick();
    EXPECT_EQ(icon->get<Image>()->picture, shown) << int(target);
    EXPECT_FLOAT_EQ(icon->scale().x, scale) << int(target);
  }
}

TEST(GoalLabel, OfAWheelReadsZeroUntilTheCentreIsFree) {
  // On a wheel the rows sit six lower: the reds of setup row 5 are in row 11, and a shot into row
  // 12 completes the three.
  Table table({.mode = ModeGame::Rounded, .rows = {".", ".", ".", ".", ".....C.....", " ....rr....."}});
  EXPECT_EQ(goal(table), "0");
  table.shoot(red, 12, 5);
  EXPECT_TRUE(table.game.waitUntil([&] { return goal(table) == "1/1"; }, 6));
}

}  // namespace
