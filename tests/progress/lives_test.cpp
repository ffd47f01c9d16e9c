/*
 * Checks how lives are spent, refilled over time and shown on the map. Time away is made up in two
 * ways: by storing an exit date in the past before the game runs, or by shifting the wall clock
 * while it is running. The tests use level 3 throughout, which tapLevel relies on.
 */
#include "engine/core/runtime.h"
#include "progress/game_data.h"
#include "progress/journey.h"
#include "progress/life_refill.h"
#include "progress/player_store.h"
#include "shell/map_level.h"

namespace {

constexpr const char* kCount = "LifeArea/heart/Text";
constexpr const char* kCountdown = "LifeArea/area/Text";

// Stores an exit so many seconds ago, with timer seconds then left until the next life.
void leftAgo(int seconds, float timer) {
  prefs::setString("DateOfExit", DateTime::now().plusSeconds(-seconds).text());
  prefs::setFloat("RestLifeTimer", timer);
}

void tapLevel(Journey& game) {
  game.waitUntil([] { return !findObject("loadingPanel"); }, 3);
  game.tap(MapLevel::objectName(3));
  game.wait(0.7f);
}

}  // namespace

TEST(Lives, AnAbsenceGivesOneLifePerPeriodAndCarriesTheRest) {
  const struct {
    LifeClock before;
    double away;
    LifeClock after;
  } cases[] = {{{2, 100}, 600, {4, 100}}, {{0, 0}, 1440, {4, 60}}, {{4, 100}, 50, {4, 50}}, {{3, 100}, -5000, {3, 100}},
      {{4, 10}, 300, {5, 10}}, {{1, 60}, 59, {2, 301}}};
  for (const auto& [before, away, after] : cases) {
    const LifeClock clock = afterAbsence(before, away, 300, 5);
    EXPECT_EQ(clock.lives, after.lives) << away;
    EXPECT_FLOAT_EQ(clock.timer, after.timer) << away;
  }
}

TEST(Lives, ALongAbsenceFillsThem) {
  Journey game(3);
  storePlayer(2);
  leftAgo(16 * 60, 120);
  game.openMap();
  EXPECT_EQ(game.text(kCount), "5/5");
  EXPECT_EQ(game.text(kCountdown), "FULL");
}

TEST(Lives, AShorterAbsenceLeavesACountdownThatBringsTheNextOne) {
  Journey game(3);
  storePlayer(2);
  // Two lives come back, after 100 and after 400 seconds, which leaves 100 of the next 300 to run.
  leftAgo(10 * 60, 100);
  game.openMap();
  EXPECT_EQ(game.text(kCount), "4/5");
  EXPECT_TRUE(game.text(kCountdown).starts_with("01:3")) << game.text(kCountdown);
  game.wait(100);
  EXPECT_EQ(game.text(kCount), "5/5");
  EXPECT_EQ(prefs::getInt("Lifes"), 5);
}

TEST(Lives, TheyComeBackWhileTheGameIsInTheBackground) {
  Journey game(3);
  storePlayer(2, 40);
  game.openMap();
  game.wait(1);
  InitScript::Gems = 41;  // the store keeps the count in memory too, and it must reach the disk by the pause
  runtime::pause(true);
  EXPECT_EQ(prefs::getInt("Gems"), 41);
  EXPECT_NEAR(prefs::getFloat("RestLifeTimer"), InitScript::RestLifeTimer, 0.01f);
  EXPECT_NEAR(DateTime::parse(prefs::getString("DateOfExit"))->secondsSince(DateTime::now()), 0, 1);

  // Two whole periods, so two lives return wherever the countdown stood at the pause.
  wallClock::shift(10 * 60);
  runtime::pause(false);
  game.tick(2);
  EXPECT_EQ(game.text(kCount), "4/5");
  EXPECT_EQ(prefs::getInt("Lifes"), 4);
}

TEST(Lives, KillingTheGameInALevelCostsOne) {
  Journey game(3);
  storePlayer(5);
  // A mark left by a level that was not finished. The next start takes a life for it and clears
  // it, so it costs only one.
  prefs::setInt("shamSpendLife", 1);
  game.openMap();
  EXPECT_EQ(game.text(kCount), "4/5");
  EXPECT_EQ(prefs::getInt("shamSpendLife"), 0);
}

TEST(Lives, WithoutOneALevelOpensTheLivesPanel) {
  Journey game(3);
  storePlayer(0);
  game.openMap();
  tapLevel(game);
  EXPECT_EQ(game.top(), "LivePanel");
}

TEST(Lives, AnUnlimitedPeriodMakesLevelsFreeAndEndsWithFullLives) {
  Journey game(3);
  storePlayer(0);
  // Three hours are 180 minutes, shown as 179 and some seconds once time has begun to run.
  startUnlimitedLives(10800);
  game.openMap();
  tapLevel(game);
  EXPECT_TRUE(game.text("LifeArea/area/txt_unlimited").starts_with("179:"));
  game.tap("Panel/Main/Btn");
  game.awaitLevel();
  game.lose();
  game.tap("Main/RePlayBtn");
  game.awaitLevel();
  // Losing and retrying must leave the count at 0 and not take it below.
  EXPECT_EQ(InitScript::Lifes, 0);

  game.lose();
  game.tap("GameFaildPanel/Panel/Main/CloseBtn");
  ASSERT_TRUE(game.waitUntil([&] { return game.shown("LifeArea/heart/unlimited"); }));
  wallClock::shift(10800);
  game.tick(2);
  EXPECT_EQ(game.text(kCount), "5/5");
}

TEST(Lives, GiftsMayPassTheCapAndARefillDoesNotCutThem) {
  Journey game(3);
  storePlayer(4);
  game.openMap();
  // With true the gift stops at the cap, 4 + 3 giving 5. Without it the count passes the cap to 7,
  // and a refill must not bring it back to 5.
  InitScript::Instance->AddLife(3, true);
  EXPECT_EQ(InitScript::Instance->GetLife(), 5);
  InitScript::Instance->AddLife(2);
  InitScript::Instance->RestoreLifes();
  EXPECT_EQ(game.text(kCount), "7/5");
}

TEST(Lives, TheFreeOneComesBackEachDay) {
  Journey game(3);
  EXPECT_EQ(MGameDataInfo::checkRefreshFree(), 1);
  prefs::setInt("freeLives", 0);
  EXPECT_EQ(MGameDataInfo::checkRefreshFree(), 0);
  wallClock::shift(24 * 3600);
  EXPECT_EQ(MGameDataInfo::checkRefreshFree(), 1);
}
