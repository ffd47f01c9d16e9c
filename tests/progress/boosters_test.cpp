/*
 * Taps the booster buttons in a running level and checks the stock, the booster mask, the counter
 * of moves and the panel on top. The stock lies in prefs under the booster's name. A tap spends it
 * at once while the bubble or the moves arrive later, so the waits between taps decide which stage
 * a second tap meets. The last test uses Table in place of Journey and wins the level in the
 * middle of an insertion.
 */
#include "aiming/booster_overlay.h"
#include "board/game_switches.h"
#include "board/level_data.h"
#include "play/running_level.h"
#include "play/table.h"
#include "progress/journey.h"
#include "progress/player_store.h"
#include "shell/ui_manager.h"
#include "specials/collect_tally.h"

namespace {

constexpr const char* kRainbow = "Canvas/ColorBallBoost";
// The button's name differs from the prefs key, which is FiveBallsBoost.
constexpr const char* kFiveMoves = "Canvas/5BallsBoost";
constexpr const char* kFire = "Canvas/FireBallBoost";

GameTypeCollect::GameCollectType usedTally(BoostType booster) {
  using enum GameTypeCollect::GameCollectType;
  // Every type but ColorBallBoost gets the fire tally, so pass only those two boosters.
  return booster == BoostType::ColorBallBoost ? Prop_ColorBall : Prop_FireBall;
}

}  // namespace

TEST(Boosters, ButtonsShowLockStockOrBuyMark) {
  Journey game(8);
  prefs::setInt("ColorBallBoost", 2);
  prefs::setInt("FireBallBoost", 2);
  game.start();
  EXPECT_EQ(game.text("Canvas/ColorBallBoost/Stock"), "2");
  EXPECT_TRUE(game.shown("Canvas/5BallsBoost/Add"));
  EXPECT_TRUE(game.shown("Canvas/FireBallBoost/Lock"));
  // A locked button spends nothing, although two are in stock.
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
  // After 0.27 s the bubble is still going in, so this press takes nothing back: the stock stays 0
  // and the mask is up.
  game.tap(kRainbow);
  game.wait(1);
  EXPECT_EQ(prefs::getInt("ColorBallBoost"), 0);
  EXPECT_TRUE(game.shown("BoostMask"));

  // With the rainbow armed, the fire button neither swaps the bubble nor opens a shop.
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
  // The first five moves are still on their way, so this press spends nothing and 1 of 2 stays in
  // stock. About 2.1 s after the first press the counter is still 0, and 3 s later it is 5, not
  // 10.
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
  // Two presses 0.1 s apart spend one bubble, from 2 to 1, and the second does not take it back.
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

namespace {

struct WinDuringAnInsert {
  BoostType booster;
  bool unlimited;
  ModeGame mode;
  bool atTheLastMove;  // the next bubble, which goes in as the booster, has yet to be made
};

// A booster bubble is tapped just before the level is won. On a field to clear, the win's bonus shots take the
// launcher's bubble at once, and the booster has nowhere to go; on others it arrives in a level that is over. Either
// way nothing happens to it, and it goes back to stock unused.
TEST(Boosters, ABubbleThatAWinOvertakesOnItsWayInGoesBackToStock) {
  constexpr std::array<WinDuringAnInsert, 4> kCases{{
      {BoostType::ColorBallBoost, false, ModeGame::CleanAllBall, false},
      {BoostType::FireBallBoost, true, ModeGame::CleanAllBall, false},
      {BoostType::ColorBallBoost, false, ModeGame::CleanAllBall, true},
      {BoostType::FireBallBoost, false, ModeGame::Vertical, false},
  }};
  Table table({.mode = ModeGame::CleanAllBall, .rows = {"bgrbgrbgrbg"}});
  for (const WinDuringAnInsert& row : kCases) {
    const std::string name = enumName(row.booster);
    SCOPED_TRACE(fmt::format("{}{} in mode {}{}", row.unlimited ? "unlimited " : "", name, enumName(row.mode),
        row.atTheLastMove ? " at the last move" : ""));
    UIManager::Instance().returnToMainMenu();
    table.restart({.mode = row.mode, .moves = 2, .rows = {"bgrbgrbgrbg"}});
    if (row.atTheLastMove) {
      // Uses up one of the two moves, so that the win comes at the last one.
      table.shoot({-4, 3});
      table.settle();
    }
    // This refers to the game's own static switch, so it is cleared after the checks to keep
    // unlimited boosters out of the next case.
    bool& endless = row.booster == BoostType::ColorBallBoost ? MGameSwitch::PropManage::GetInfiniteColorBall
                                                             : MGameSwitch::PropManage::GetInfiniteFireball;
    endless = row.unlimited;
    prefs::setInt(name, 1);
    // The level is already running when the stock is written, so the boosts are loaded again
    // before the tap.
    InitScript::Instance->ReloadBoosts();
    const int usedBefore = GameTypeCollect::Instance().GetCollectType(usedTally(row.booster));
    table.game.tap("Canvas/" + name);
    // An ordinary booster is paid for at the tap, from 1 to 0, and an unlimited one is not. The 1
    // expected after the win therefore means a refund for the former and no extra bubble for the
    // latter.
    ASSERT_EQ(prefs::getInt(name), row.unlimited ? 1 : 0);
    // The win is set straight after the tap, with no wait, so that the bubble is still on its way
    // in.
    GamePlay::Instance->GameStatus(GameState::Win);
    table.game.wait(1);

    EXPECT_EQ(prefs::getInt(name), 1);
    // A negative number means that no booster is in use.
    EXPECT_LT(InitScript::Instance->UsingBoostTypeNumber(), 0) << "still in use";
    EXPECT_EQ(BoostMaskContral::GetBoostMaskContral()->GetBoostType(), BoostType::None);
    EXPECT_FALSE(play::turn().BallIsBoost);
    ASSERT_TRUE(table.game.waitUntil([&] { return table.game.panels().back() == "GameCountPanel"; }));
    EXPECT_EQ(GameTypeCollect::Instance().GetCollectType(usedTally(row.booster)), usedBefore) << "counted as used";
    endless = false;
  }
}

}  // namespace
