#include <gtest/gtest.h>

#include "aiming/idle_hint.h"
#include "board/landing_cells.h"
#include "engine/render/drawable.h"
#include "engine/ui/canvas.h"
#include "play/mainscript.h"
#include "play/table.h"
#include "progress/game_data.h"
#include "progress/player_store.h"

namespace {

const TableSetup kField{.rows = {"gvgvgvgvgvg", " brbrbrbrbr.", "gvgvgvgvgvg", " brbrbrbrbr."}};

bool settingsUsable() {
  const Ref<Group> group = findObject<Group>("UIManage/Settings");
  return group->opacity == 1 && group->interactable;
}

int stock() { return prefs::getInt("ColorBallBoost"); }

TEST(BoosterOverlay, MarksTheRainbowsReachAndGivesItBack) {
  Table table(kField);
  table.arm("ColorBallBoost");
  const int armedStock = stock();
  EXPECT_FALSE(settingsUsable());

  table.game.press({0, 2});
  const Vec2 landing = GameBallPositionData::Instance().GetmNextBall->position();
  const auto inReach = [landing](Ref<Object> thing) { return glm::distance(thing->position(), landing) < 1.5f; };
  const auto marking = [&](Ref<Sprite> mark) { return mark->color.a > 0 && inReach(mark->object()); };
  EXPECT_EQ(std::ranges::count_if(findObject("EffectAreaShow")->getAllInTree<Sprite>(), marking),
      std::ranges::count_if(mainscript::Instance->Balls->children(), inReach));
  table.game.move({0, -2.8f});
  table.game.release();

  table.game.tap("BoostMask/Btn");
  table.game.wait(0.6f);
  EXPECT_EQ(stock(), armedStock + 1);
  EXPECT_FALSE(table.game.shown("BoostMask"));
  EXPECT_TRUE(settingsUsable());
}

TEST(BoosterOverlay, IgnoresItsButtonWhileTheBoosterGoesInAndOnceItIsShot) {
  Table table(kField);
  GetGameData::AddGamePropData(BoostType::ColorBallBoost, 2);
  table.game.tap("Canvas/ColorBallBoost");
  const int armedStock = stock();
  table.game.tick(3);
  table.game.tap("BoostMask/Btn");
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
  ASSERT_TRUE(ThreadManager::GetExistLeadPanelStatue);
  table.restart(kField);
  EXPECT_TRUE(settingsUsable());
  EXPECT_FALSE(ThreadManager::GetExistLeadPanelStatue);
}

}  // namespace
