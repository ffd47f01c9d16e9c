/*
 * Checks the parts that surround the bubbles on the field: neighbours and support, landing cells,
 * the bubble count, pooled effects, backgrounds and the dark overlay. Each test that needs a field
 * writes a small level file, starts a Driver on it and then compares cells, bubbles or scene
 * objects by row and column. Row 0 is the top row.
 */
#include "aiming/aim.h"
#include "board/backgrounds.h"
#include "board/bubble_count.h"
#include "board/bubble_look.h"
#include "board/cell_model.h"
#include "board/dark_effect.h"
#include "board/landing_cells.h"
#include "board/object_pool.h"
#include "board_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "play/ball.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace board_test {
namespace {

TEST(CellModel, ListsNeighboursAboveBesideBelowWithinTheGrid) {
  Driver game(withLevelFile(1, levelText(ModeGame::Vertical, 20, solidRows(1))));
  game.boot();
  const AllMeshsData& model = AllMeshsData::Instance();
  // Odd rows sit half a cell to the right, so an even cell touches its own column and the one
  // before it in the rows above and below, and an odd cell its own and the next. Row 70 is the
  // last, so it has nothing below.
  EXPECT_THAT(model.GetNearObjcet(cellAt(0, 0)), ElementsAre(cellAt(0, 1), cellAt(1, 0)));
  EXPECT_THAT(model.GetNearObjcet(cellAt(1, 10)), ElementsAre(cellAt(0, 10), cellAt(1, 9), cellAt(2, 10)));
  EXPECT_THAT(
      model.GetNearObjcet(cellAt(70, 5)), ElementsAre(cellAt(69, 4), cellAt(69, 5), cellAt(70, 4), cellAt(70, 6)));
  EXPECT_THAT(model.GetNearObjcet(bubbleAt(0, 0)), IsEmpty());
}

TEST(CellModel, BubblesHangFromTheTopRowOrAChocolateThroughLiveBubblesOnly) {
  Driver game(withLevelFile(4, levelText(ModeGame::CleanAllBall, 20, "1 0 0 3\n1 0 0 3\n1 0 0 3 0 0 1 22 1\n")));
  game.wait(0.1f);
  const AllMeshsData& model = AllMeshsData::Instance();
  EXPECT_THAT(model.CheckIndependentList(), IsEmpty());

  // Destroying (1, 0) cuts off (2, 0), and the falling (0, 3) no longer supports its column. The
  // two broken bubbles are listed themselves, while the pair beside the chocolate, code 22, still
  // hangs.
  bubbleAt(1, 0)->get<ball>()->Destroyed = true;
  bubbleAt(0, 3)->get<ball>()->StartFall();
  EXPECT_THAT(model.CheckIndependentList(),
      ElementsAre(bubbleAt(0, 3), bubbleAt(1, 0), bubbleAt(1, 3), bubbleAt(2, 0), bubbleAt(2, 3)));
}

TEST(CellModel, OnAWheelFallingBubblesStillLinkAndNothingFallsWithoutTheCentre) {
  Driver game(withLevelFile(4, levelText(ModeGame::Rounded, 20, "0\n0\n0\n0\n0 0 0 1 1 7 3 3")));
  game.wait(0.1f);
  AllMeshsData& model = AllMeshsData::Instance();
  // Row 4 of the file lands in row 10 of a wheel. The falling (10, 4) still ties (10, 3) to the
  // centre, but the destroyed (10, 6) cuts off (10, 7).
  bubbleAt(10, 4)->get<ball>()->StartFall();
  bubbleAt(10, 6)->get<ball>()->Destroyed = true;
  EXPECT_THAT(model.RoundeMode_CheckFallBalls(), ElementsAre(bubbleAt(10, 7)));

  model.GetCenterBall()->remove();
  game.tick();
  EXPECT_THAT(model.RoundeMode_CheckFallBalls(), IsEmpty());
}

TEST(LandingCells, TheLastFreeCellInTheWindowWinsAndAMissKeepsTheAnswer) {
  // Code 16 is a soap, the one bubble here whose cell can be an answer while it is taken.
  const std::string rows = solidRows(1).append("1 1 16 1 1 1 1 1 1 1 1");
  Driver game(withLevelFile(4, levelText(ModeGame::Vertical, 20, rows)));
  waitUntilReady(game);
  GameBallPositionData& cells = GameBallPositionData::Instance();

  // The calls share a remembered answer, so their order matters: the first finds (2, 5), the
  // second finds no free cell and returns (2, 5) again, and the third flag admits the soap's cell.
  EXPECT_EQ(cells.GetmMesh(cellAt(2, 4)->position() + Vec2{0.2f, 0}, false), cellAt(2, 5));
  EXPECT_EQ(cells.GetmMesh(cellAt(1, 2)->position(), false), cellAt(2, 5));
  EXPECT_EQ(cells.GetmMesh(cellAt(1, 2)->position(), false, true), cellAt(1, 2));

  DrawLine::GetDraswLine()->DrawLineUp = false;
  // The call itself returns nothing here; the cell it found is left in GetmNextBall.
  EXPECT_FALSE(cells.GetmMesh(cellAt(0, 8)->position(), true));
  EXPECT_EQ(cells.GetmNextBall, cellAt(2, 8)) << "while aiming the window grows";
}

TEST(Bubbles, EveryCodeMakesItsKindAndOnlyCountedOnesLeaveTheCountOnce) {
  Driver game(withLevelFile(4, levelText(ModeGame::CleanAllBall, 20, "1 2 3 4 5 8 9 14 15 16 19\n22 23 25 29 6")));
  game.wait(0.1f);
  std::vector<std::string> tags;
  for (const Ref<Object>& bubble : findObject("-Ball")->children()) tags.push_back(bubble->tag());
  EXPECT_THAT(tags,
      ElementsAre("blue", "green", "red", "violet", "yellow", "stone", "bluemisty", "lightning", "bomb", "soap", "red",
          "cholcolate", "thornBall", "green", "collect", testing::AnyOf("blue", "green", "red", "violet", "yellow")));
  EXPECT_TRUE(bubbleAt(0, 10)->find("iceCube(Clone)"));
  EXPECT_EQ(CleanBallData::UIBallNumber(), 12);

  const Ref<Object> neverAttached = creatorBall::Instance->createBall({0, 9});
  // Only the blue bubble at (0, 0) lowers the number, and only once: 12 becomes 11. The stone, the
  // thorn ball and the bubble that never joined the field change nothing.
  for (const Ref<Object>& leaving : {bubbleAt(0, 0), bubbleAt(0, 0), bubbleAt(0, 5), bubbleAt(1, 1), neverAttached}) {
    CleanBallData::UpdateBallNumber(leaving, false);
  }
  EXPECT_EQ(CleanBallData::UIBallNumber(), 11);

  showBubble(*neverAttached, false);
  game.wait(2);
  EXPECT_FALSE(neverAttached) << "a bubble that stays invisible is removed";
  EXPECT_EQ(CleanBallData::UIBallNumber(), 9) << "the recount knows only coloured bubbles";
}

TEST(ObjectPool, ReusesAnItemOnceItsOwnTimeHasRunOut) {
  Driver game(withLevelFile(1, levelText(ModeGame::Vertical, 20, solidRows(1))));
  game.boot();
  const auto take = [](float seconds) {
    return GamePoolManager::Instance().GetItem("Particles/Vfx_Boom (2)", seconds, false);
  };
  const Ref<Object> first = take(2);
  game.wait(1.5f);
  EXPECT_NE(take(2), first);
  game.wait(0.6f);
  EXPECT_FALSE(first->active());
  // The 0.1 s asked for is ignored, because a reused item keeps the 2 s it was made with. Taken
  // again at 2.1 s, it is still active at 4.0 s and gone at 4.2 s.
  EXPECT_EQ(take(0.1f), first);
  game.wait(1.9f);
  EXPECT_TRUE(first->active());
  game.wait(0.2f);
  EXPECT_FALSE(first->active());
}

TEST(Backgrounds, ChangeEveryTwentyLevelsAndStartOverAtTheEnd) {
  Driver game(withLevelFile(1, levelText(ModeGame::Vertical, 20, solidRows(1))));
  game.boot();
  // Five pictures of twenty levels each: 99 / 20 is 4, the last one, and 110 / 20 is 5, which
  // wraps to the first. Level 111 gets no picture at all, which the test reads as an empty name.
  for (const auto& [level, name] : {std::pair{19, "meadow"}, {20, "orchard"}, {59, "beach"}, {60, "peaks"},
           {99, "night"}, {110, "meadow"}, {111, ""}}) {
    const Ref<Object> holder = Object::create("holder");
    Game_BGManager::Instance().SettingBG(level, holder);
    EXPECT_EQ(holder->find("Bg_pop") ? holder->at<Sprite>("Bg_pop")->picture->name() : "", name) << level;
  }
}

TEST(DarkEffect, LightsItsItemsUntilItIsSwitchedOff) {
  Driver game(withLevelFile(1, levelText(ModeGame::Vertical, 20, solidRows(1))));
  game.boot();
  const Ref<DarkEffect> effect = findObject<DarkEffect>("Main Camera_UI");
  effect->_items = {{findObject("MainCameraObject"), 80}};
  game.tick();
  const Ref<Spotlights> lights = effect->object().get<Spotlights>();
  EXPECT_THAT(lights->circles, ElementsAre(Spotlights::Circle{{360, 640}, 80}));
  // Switching off clears the circles at once, without waiting for a tick.
  effect->enabled(false);
  EXPECT_THAT(lights->circles, IsEmpty());
}

}  // namespace
}  // namespace board_test
