/*
 * Plays real levels on one fixed four-row field and checks the overlay that covers the board while
 * a booster is armed: which cells it marks, what cancelling gives back, and what an ended level
 * leaves to the next. Each test builds a Table, arms a booster, then drives presses, taps and
 * waits through table.game. The helpers read live objects and stored preferences, so they tell the
 * state at the moment of the call and need a running Table.
 */
#include <gtest/gtest.h>

#include "aiming/aim.h"
#include "aiming/guide_dot.h"
#include "aiming/idle_hint.h"
#include "board/landing_cells.h"
#include "board/level_status.h"
#include "engine/render/drawable.h"
#include "engine/ui/canvas.h"
#include "play/mainscript.h"
#include "play/table.h"
#include "progress/game_data.h"
#include "progress/player_store.h"
#include "progress/quit_panel.h"

namespace {

const TableSetup kField{.rows = {"gvgvgvgvgvg", " brbrbrbrbr.", "gvgvgvgvgvg", " brbrbrbrbr."}};

bool settingsUsable() {
  const Ref<Group> group = findObject<Group>("UIManage/Settings");
  return group->opacity == 1 && group->interactable;
}

int stock() { return prefs::getInt("ColorBallBoost"); }

// One dot with any alpha left counts as shown, so a false result means that every dot is fully
// transparent.
bool dotsShown() {
  const auto seen = [](const Ref<OverridePointMove>& dot) { return dot->object().get<Sprite>()->color.a > 0; };
  return std::ranges::any_of(findComponent<OverrideGuideLine>()->dots(), seen);
}

// Visible marks within the rainbow's reach of the landing cell, one over each bubble there.
void expectMarksOverTheReach() {
  const Vec2 landing = GameBallPositionData::Instance().GetmNextBall->position();
  const auto inReach = [landing](Ref<Object> thing) { return glm::distance(thing->position(), landing) < 1.5f; };
  const auto marking = [&](Ref<Sprite> mark) { return mark->color.a > 0 && inReach(mark->object()); };
  const auto bubbles = std::ranges::count_if(mainscript::Instance->Balls->children(), inReach);
  // Without this, a landing cell with no bubbles near it would pass the comparison below as 0 ==
  // 0.
  EXPECT_GT(bubbles, 0);
  EXPECT_EQ(std::ranges::count_if(findObject("EffectAreaShow")->getAllInTree<Sprite>(), marking), bubbles);
}

TEST(BoosterOverlay, MarksTheRainbowsReachAndGivesItBack) {
  Table table(kField);
  table.arm("ColorBallBoost");
  // Read after arming, when one booster has already been taken, so a cancel must bring the stock
  // to this plus one.
  const int armedStock = stock();
  EXPECT_FALSE(settingsUsable());

  table.game.press({0, 2});
  table.game.wait(0.5f);
  EXPECT_FALSE(dotsShown());
  expectMarksOverTheReach();
  // The cancel below needs a booster that is still unshot, so the finger is drawn down before it
  // lifts.
  table.game.move({0, -2.8f});
  table.game.release();

  table.game.tap("BoostMask/Btn");
  const float tapped = gameTime();
  ASSERT_TRUE(table.game.waitUntil([&] { return !table.game.shown("BoostMask"); }, 1));
  EXPECT_NEAR(gameTime() - tapped, 0.35f, 2 * kTickSeconds);
  table.game.wait(0.3f);
  EXPECT_EQ(stock(), armedStock + 1);
  EXPECT_TRUE(settingsUsable());
}

TEST(BoosterOverlay, MarksTheSameReachWhenItRemembersEachCellsArea) {
  Table table(kField);
  DrawLine::GetDraswLine()->IsUseDic = true;
  table.arm("ColorBallBoost");
  table.game.press({0, 2});
  table.game.wait(0.5f);
  expectMarksOverTheReach();

  // Elsewhere and back: the second look at that cell comes from memory.
  table.game.move({-2, 2});
  table.game.tick();
  expectMarksOverTheReach();
  table.game.move({0, 2});
  table.game.tick();
  expectMarksOverTheReach();
}

TEST(BoosterOverlay, IgnoresItsButtonWhileTheBoosterGoesInAndOnceItIsShot) {
  Table table(kField);
  // The booster is tapped for directly, not through table.arm, because the mask's button has to be
  // tried only three ticks later.
  GetGameData::AddGamePropData(BoostType::ColorBallBoost, 2);
  table.game.tap("Canvas/ColorBallBoost");
  const int armedStock = stock();
  table.game.tick(3);
  table.game.tap("BoostMask/Btn");
  // Well past the 0.35 seconds that a cancel takes to close the mask, so a tap that had been
  // accepted would show by now.
  table.game.wait(1);
  EXPECT_TRUE(table.game.shown("BoostMask"));

  table.shoot({3, -1});
  table.game.tap("BoostMask/Btn");
  table.settle();
  EXPECT_EQ(stock(), armedStock);
}

TEST(BoosterOverlay, LeavesNothingBehindWhenTheLevelEndsWithABoosterArmed) {
  Table table(kField);
  table.arm("FireBallBoost");
  // Proves that the flag was raised at all; otherwise finding it false after the restart would
  // mean nothing.
  ASSERT_TRUE(ThreadManager::GetExistLeadPanelStatue);
  table.restart(kField);
  EXPECT_TRUE(settingsUsable());
  EXPECT_FALSE(ThreadManager::GetExistLeadPanelStatue);
}

TEST(BoosterOverlay, AGivenUpLevelLeavesTheNextOneItsSettingsAndHints) {
  Table table(kField);
  table.arm("FireBallBoost");
  table.game.key('\x1b');
  table.game.wait(1);
  table.game.tap("GameQuitPanel/Panel/Btn_Yes");
  table.game.wait(1);
  table.game.tap("GameFaildPanel/Panel/Main/RePlayBtn");
  ASSERT_TRUE(table.game.waitUntil([] { return GamePlay::Instance && !GameQuitPanel::QuitConfirmed; }, 5));
  table.ready();
  EXPECT_TRUE(settingsUsable());

  table.shoot({0, 2});
  const Ref<Object> hint = ThreadManager::GetChangeAni();
  // Hidden by hand so that the wait sees a new showing. A hint is due within about 12 seconds of
  // an action, and 13 leaves a little room.
  hint->active(false);
  EXPECT_TRUE(table.game.waitUntil([hint] { return hint->active(); }, 13));
}

}  // namespace
