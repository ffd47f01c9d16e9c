#include "board/game_switches.h"
#include "board/level_data.h"
#include "progress/journey.h"

namespace {

constexpr const char* kRainbow = "Canvas/ColorBallBoost";
constexpr const char* kFiveMoves = "Canvas/5BallsBoost";
constexpr const char* kFire = "Canvas/FireBallBoost";

}  // namespace

TEST(Boosters, ButtonsShowLockStockOrBuyMark) {
  Journey game(8);
  prefs::setInt("ColorBallBoost", 2);
  prefs::setInt("FireBallBoost", 2);
  game.start();
  EXPECT_EQ(game.text("Canvas/ColorBallBoost/Stock"), "2");
  EXPECT_TRUE(game.shown("Canvas/5BallsBoost/Add"));
  EXPECT_TRUE(game.shown("Canvas/FireBallBoost/Lock"));
  game.tap(kFire);
  EXPECT_EQ(prefs::getInt("FireBallBoost"), 2);
  game.tap(kFiveMoves);
  EXPECT_EQ(game.top(), "PropShopPanel");
}

TEST(Boosters, ASecondPressTakesTheBubbleBackButNotWhileItIsGoingIn) {
  Journey game(16);
  prefs::setInt("ColorBallBoost", 1);
  game.start();
  game.tap(kRainbow);
  game.wait(0.27f);
  game.tap(kRainbow);
  game.wait(1);
  EXPECT_EQ(prefs::getInt("ColorBallBoost"), 0);
  EXPECT_TRUE(game.shown("BoostMask"));

  game.tap(kFire);
  game.tap(kRainbow);
  game.wait(1);
  EXPECT_EQ(prefs::getInt("ColorBallBoost"), 1);
  EXPECT_FALSE(game.shown("BoostMask"));
  EXPECT_TRUE(game.shown("UIManage/Settings"));
  EXPECT_EQ(game.top(), "MainMenuPanel");
}

TEST(Boosters, ARefusedSwapCostsNothing) {
  Journey game(16);
  prefs::setInt("FireBallBoost", 1);
  game.start();
  MGameSwitch::LeadManager::UnCouldChangeBall();
  game.tap(kFire);
  EXPECT_EQ(prefs::getInt("FireBallBoost"), 1);
  EXPECT_FALSE(game.shown("BoostMask"));
}

TEST(Boosters, FiveMovesArriveOnceEvenIfTheLastOnesAreUsedMeanwhile) {
  Journey game(16);
  prefs::setInt("FiveBallsBoost", 2);
  game.start();
  game.tap(kFiveMoves);
  LevelData::LimitAmount(0);
  game.wait(1);
  game.tap(kFiveMoves);
  game.wait(1.1f);
  EXPECT_EQ(LevelData::LimitAmount(), 0);
  game.wait(3);
  EXPECT_EQ(LevelData::LimitAmount(), 5);
  EXPECT_EQ(prefs::getInt("FiveBallsBoost"), 1);
  EXPECT_TRUE(MGameSwitch::GetGameLogicActiveStatue());
}

TEST(Boosters, AColourBubbleIsSpentOncePerPressAndComesBackWithoutAShop) {
  Journey game(16);
  prefs::setInt("ColorBallBoost", 2);
  game.start();
  game.tap(kRainbow);
  EXPECT_EQ(prefs::getInt("ColorBallBoost"), 1);
  game.wait(1);
  EXPECT_TRUE(game.shown("BoostMask"));
  game.tap(kRainbow);
  game.wait(1);
  EXPECT_EQ(prefs::getInt("ColorBallBoost"), 2);
  EXPECT_FALSE(game.shown("BoostMask"));
  EXPECT_EQ(game.top(), "MainMenuPanel");

  game.tap(kRainbow);
  game.wait(0.1f);
  game.tap(kRainbow);
  game.wait(1);
  EXPECT_EQ(prefs::getInt("ColorBallBoost"), 1);
  EXPECT_TRUE(game.shown("BoostMask"));
}

TEST(Boosters, WithNothingArmedAndNoneInStockTheFireButtonOpensItsShopPage) {
  Journey game(16);
  prefs::setInt("FireBallBoost", 0);
  game.start();
  game.tap(kFire);
  ASSERT_EQ(game.top(), "PropShopPanel");
  EXPECT_EQ(game.text("PropShopPanel/Panel/Main/Text_tip"), "shoot+to+burst+bubbles");
}
