/*
 * Plays the prize wheel and the star chest in the running game and checks coins, labels, rotation
 * and sounds at set moments. A wheel test opens the panel, watches the simulated video and fixes
 * the random seed just before closing it, because the close starts the spin. The sectors come from
 * a scripted server reply or from the wheel's own list, and the prize tells which was in use.
 * Chest tests write stars into the level records and then claim milestones. One test kills the
 * game and starts it again on the same data.
 */
#include "engine/audio/sound.h"
#include "engine/net/http.h"
#include "meta/on_the_map.h"
#include "meta/stored_time.h"
#include "meta/wheel_panel.h"
#include "progress/game_data.h"
#include "support/separate_session.h"

namespace {

using testing::ElementsAre;
using Wheel = OnTheMap;

// Weights 10, 20, ... 80 give running sums of 10, 30, 60, ...; sector k pays 10 * k + 1 coins.
standin::Reply wheelOfTens() {
  std::string sectors;
  // None of these prizes, 11 to 81, equals the 30 of the wheel's own first sector, so a label or a
  // gain in coins shows which list was used.
  for (int id = 1; id <= 8; ++id) {
    sectors +=
        fmt::format(R"({}{{"id":{},"item_id":1,"num":{},"weight":{}}})", id > 1 ? "," : "", id, 10 * id + 1, 10 * id);
  }
  return {R"({"head":{"msg":"success"},"data":{"conf":[)" + sectors + "]}}"};
}

// Makes the next draw of the game a roll of that value below the limit.
void nextRollWillBe(int roll, int limit) {
  // Tries seeds 1, 2, 3 and so on in a throwaway generator until the first draw gives the wanted
  // roll, then hands that seed to the game. The game's next draw must use the same limit, and the
  // roll must lie from 0 to limit - 1, or the search does not end.
  std::uint64_t seed = 1;
  while (Random(seed).below(0, limit) != roll) ++seed;
  seedRandom(seed);
}

int heardSince(const std::string& clip, float from) {
  return int(std::ranges::count_if(
      audio::history(), [&](const audio::Played& sound) { return sound.name == clip && sound.time >= from; }));
}

// Watches the spin's video to its end and closes it; the wheel spins at the close, with a roll of 10.
void spinForAVideo(Driver& game, int totalWeight = 360) {
  game.tap("ClickBtn");
  game.wait(kits::SimulatedAds::kVideoSeconds + 0.5f);
  // Seeded after the video, so that no draw made while it plays uses up the chosen roll. The total
  // must match the list in use: 10 + 20 + ... + 80 = 360 for the server's sectors, 100 for the
  // wheel's own.
  nextRollWillBe(10, totalWeight);
  game.tap("SimulatedAd/Card/Close");
}

TEST_F(Wheel, PaysAtOnceStopsOnItsSectorAndCoolsDown) {
  game.server().script("/lottery/get_conf", wheelOfTens());
  openMap();
  const int before = coins();
  tapAndWait("TurnTablePanelEnter");
  spinForAVideo(game);
  game.tick();
  // The first sector covers rolls 0 to 9 and the second 10 to 29, so 10 is the lowest roll that
  // pays 21.
  EXPECT_EQ(coins(), before + 21) << "a roll of 10 goes to the second sector";
  EXPECT_EQ(game.text("CountDownTime"), "05:00");
  EXPECT_FALSE(TurnTabelPanel::IsCouldClick());
  EXPECT_TRUE(DateTime::parse(TurnTabelPanel::LastTurnTable()));

  game.wait(4.9f);
  // The wheel makes five full turns backwards, 1800 degrees, and rests at 45, one sector of eight
  // on from zero. It is still moving at 4.9 s and at rest by 5.05 s.
  EXPECT_GT(game.find("TurnTable")->localRotation(), 45 - 1800);
  game.wait(0.15f);
  EXPECT_FLOAT_EQ(game.find("TurnTable")->localRotation(), 45 - 1800);
  EXPECT_EQ(game.text("CountDownTime"), "04:55");
  game.wait(5);
  // About ten seconds into the cooldown of 300, so the press must open no video.
  tapAndWait("ClickBtn");
  EXPECT_FALSE(game.shown("SimulatedAd"));

  // The cooldown runs on while the wheel is closed.
  tapAndWait("CloseBtn");
  // Together with the 10.05 s waited above this passes 300 s.
  game.wait(290);
  tapAndWait("TurnTablePanelEnter");
  EXPECT_FALSE(game.shown("CountDownTime"));
  watchVideo("ClickBtn");
  game.wait(1);
  EXPECT_GT(game.find("TurnTable")->localRotation(), -1000) << "the second spin has its turns still to make";
  // One event for each of the two videos; the press during the cooldown adds none.
  EXPECT_EQ(kits::simulatedAnalytics().count("event Admob Video_Truantable"), 2);
}

// The counters stay in sight over the wheel, so the prize shows on them at once; the pointer ticks as the sectors
// pass it, slowing down with the wheel, and a chime marks the stop.
TEST_F(Wheel, ShowsThePrizeOnTheCountersAndTicksAsItTurns) {
  game.server().script("/lottery/get_conf", wheelOfTens());
  openMap();
  tapAndWait("TurnTablePanelEnter");
  spinForAVideo(game);
  const float start = gameTime();
  game.tick();
  EXPECT_EQ(game.text("CoinArea/area/Text"), std::to_string(coins()));

  game.wait(5.5f);
  const auto heard = [](const std::string& clip, float from, float to) {
    return std::ranges::count_if(audio::history(),
        [&](const audio::Played& sound) { return sound.name == clip && sound.time >= from && sound.time < to; });
  };
  // Both windows count from the close of the video: the third second for full speed, then half a
  // second either side of the stop at 5 s.
  EXPECT_GE(heard("wheelTick", start + 2, start + 3), 8) << "at full speed the pegs fly past";
  EXPECT_LE(heard("wheelTick", start + 4.5f, start + 5.5f), 2) << "and at the end they creep";
  EXPECT_EQ(heard("wheelStop", start + 4.9f, start + 5.5f), 1);
}

// The wheel turns on behind a closed panel, unheard; opened again, it is heard again.
TEST_F(Wheel, GoesQuietWithItsPanelWhileItTurns) {
  openMap();
  tapAndWait("TurnTablePanelEnter");
  spinForAVideo(game);
  const float start = gameTime();
  game.wait(1);
  tapAndWait("CloseBtn", 0);
  const float closed = gameTime();
  game.wait(2);
  EXPECT_EQ(heardSince("wheelTick", closed), 0);

  // Reopened about 3 s into the spin of 5 s, so there is turning left to hear. The panel is closed
  // again before the stop, which must then pass without its chime.
  tapAndWait("TurnTablePanelEnter", 0);
  const float reopened = gameTime();
  game.wait(0.5f);
  EXPECT_GE(heardSince("wheelTick", reopened), 1);
  tapAndWait("CloseBtn", 0);
  game.wait(3);  // past the stop
  EXPECT_EQ(heardSince("wheelStop", start), 0);
}

TEST_F(Wheel, PaysItsOwnPrizesUntilTheServersArriveAndTakesThemOnlyOnceItHasStopped) {
  game.server().script("/lottery/get_conf", wheelOfTens());
  http::delayReplies("/lottery/get_conf", 6);
  openMap();
  const int before = coins();
  tapAndWait("TurnTablePanelEnter", 0.5f);
  spinForAVideo(game, 100);
  game.tick();
  // A roll of 10 out of 100 still falls in the first of these sectors, unlike in the server's
  // list.
  EXPECT_EQ(coins(), before + 30) << "the first of its own sectors";

  game.wait(3);
  EXPECT_EQ(game.text("TurnTable/RewardItem"), "x30") << "the server's list came during the spin";
  game.wait(3);
  EXPECT_EQ(game.text("TurnTable/RewardItem"), "x11");
  // The new sectors replace the old ones: eight, not sixteen.
  EXPECT_EQ(game.find("TurnTable")->childCount(), 8);
}

TEST(WheelAcrossARestart, KeepsCountingDownItsCooldown) {
  const TemporaryFolder data;
  const DriverOptions options = keptIn(data);
  runAndKill(options, [](Driver& game) {
    // Without a reward list the sign-in panel does not open over the map. The reply is scripted
    // again for the second game, which has a server of its own.
    game.server().script("/sign/rewardlist", kServerError);
    openMap(game);
    game.tap("TurnTablePanelEnter");
    game.wait(1);
    spinForAVideo(game);
    game.wait(2.1f);
    EXPECT_EQ(game.text("CountDownTime"), "04:58");
  });

  Driver game(options);
  const std::optional<DateTime> spun = DateTime::parse(prefs::getString("LastTurnTabelClickTime"));
  ASSERT_TRUE(spun);
  // Puts the clock 100 s after the stored spin, whatever time the restart itself took.
  wallClock::set(spun->plusSeconds(100));
  game.server().script("/sign/rewardlist", kServerError);
  openMap(game);
  const std::int64_t left = 300 - std::int64_t(DateTime::now().secondsSince(*spun));
  game.tap("TurnTablePanelEnter");
  game.tick();
  // The second may turn between working out what is left and drawing the label, so one second less
  // is accepted too.
  EXPECT_THAT(game.text("CountDownTime"), testing::AnyOf(clockText(left), clockText(left - 1)));
  EXPECT_LT(left, 300 - 100);
  EXPECT_FALSE(TurnTabelPanel::IsCouldClick());
}

TEST_F(Wheel, KeepsItsOwnPrizesAndTheStoredCooldownWhenTheReplyIsJunk) {
  game.server().script("/lottery/get_conf", {"<html>"});
  openMap();
  // Stored before the panel opens: 300 - 175 leaves 125 s, shown as 02:05.
  TurnTabelPanel::LastTurnTable(DateTime::now().plusSeconds(-175).text());
  tapAndWait("TurnTablePanelEnter", 0.5f);
  EXPECT_EQ(game.text("CountDownTime"), "02:05");
  EXPECT_EQ(game.find("TurnTable")->childCount(), 8);
  EXPECT_EQ(game.text("TurnTable/RewardItem"), "x30");
}

TEST_F(Wheel, AsksAgainForThePrizesWhenTold) {
  game.server().script("/lottery/get_conf", {"<html>"});
  openMap();
  tapAndWait("TurnTablePanelEnter", 0.5f);
  EXPECT_EQ(game.text("TurnTable/RewardItem"), "x30");

  game.server().script("/lottery/get_conf", wheelOfTens());
  // Asks for the list on a panel that is already open; its label goes from x30 to x11 without a
  // reopening.
  game.find("TurnTablePanel")->get<TurnTabelPanel>()->TurnTabelDataParse();
  game.wait(0.5f);
  EXPECT_EQ(game.text("TurnTable/RewardItem"), "x11");
}

class StarChest : public OnTheMap {
 protected:
  static void giveStars(int stars) {
    // Fills levels from 1 up with three stars each and gives the rest to the last: 19 makes six
    // levels of 3 and one of 1. A second call starts at level 1 again, so it sets a new total and
    // does not add to the old.
    for (int level = 1; stars > 0; ++level, stars -= 3) MGameDataInfo::SetStarForLvel(level, std::min(stars, 3));
  }
  std::string progress() { return game.text("RewardSystemPanel/Image/Slider/FillArea"); }
};

TEST_F(StarChest, PaysOneMilestoneAPressAndNoticesNewStars) {
  giveStars(19);
  openMap();
  const int coinsBefore = coins(), movesBefore = fireRainbowMoves()[2];
  tapAndWait("RewardSystemBtn");
  EXPECT_EQ(progress(), "19/20");
  game.tap("RewardSystemPanel/Image/CloseBtn");
  game.wait(0.1f);
  // The second press falls 0.1 s after the first, during the exit, and must not close the menu as
  // well.
  tapAndWait("RewardSystemPanel/Image/CloseBtn");
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel"));

  giveStars(65);
  tapAndWait("RewardSystemBtn");
  // The count is not capped at the milestone. Each claim takes 20 off, so three claims bring 65
  // down to 5.
  EXPECT_EQ(progress(), "65/20");
  // Coins, a timed item and a five-moves booster or a one-minute timed item.
  for (const char* third : {"x1", "00:01", "00:01"}) {
    tapAndWait("Btn_Claim", 2);
    tapAndWait("ExtraGiftAni/CloseBtn", 1.2f);
    EXPECT_EQ(std::vector({game.text("Capacity1"), game.text("Capacity2"), game.text("Capacity3")}),
        std::vector<std::string>({"x10", "00:30", third}));
    for (const char* slot : {"Capacity1", "Capacity2", "Capacity3"}) EXPECT_TRUE(game.shown(slot)) << slot;
    tapAndWait("ExtraGiftAni/CloseBtn", 0.5f);
  }
  EXPECT_FALSE(game.find("ExtraGiftAni"));
  EXPECT_EQ(progress(), "5/20");
  EXPECT_EQ(game.text("RewardSystemBtn/Slider"), "5/20");
  EXPECT_EQ(coins(), coinsBefore + 30);
  EXPECT_EQ(fireRainbowMoves()[2], movesBefore + 1);
  // Kept in seconds: 00:30 on the label is thirty minutes.
  EXPECT_EQ(prefs::getInt("LimitTime_13_Time"), 1800);
}

TEST_F(StarChest, LeavesForGoodAfterItsLastMilestone) {
  giveStars(300);
  prefs::setInt("RewardSystemTarget", 300);
  openMap();
  tapAndWait("RewardSystemBtn");
  tapAndWait("Btn_Claim", 4.5f);
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel"));
  // Both objects are gone from the scene, not just hidden.
  EXPECT_FALSE(game.find("RewardSystemBtn"));
  EXPECT_FALSE(game.find("RewardSystemPanel"));
}

}  // namespace
