/*
 * Plays through the map and several levels with simulated ads, checking when a video pays and when
 * an interstitial or the rating prompt follows a win. The first test holds and releases ad loads
 * to move the shop's video button between loading and ready. The second wins level after level and
 * notes what came up after each.
 */
#include <gmock/gmock.h>

#include "board/game_switches.h"
#include "common/settings.h"
#include "engine/storage/files.h"
#include "meta/on_the_map.h"
#include "progress/journey.h"
#include "shell/levels_map.h"

using testing::ElementsAre;

namespace {

constexpr const char* kCoinVideo = "product_video/btn_pur_4";
constexpr const char* kCoinVideoEvent = "event Admob Video_shopPanel";

using AdsInPlay = OnTheMap;

TEST_F(AdsInPlay, TheCoinVideoPaysOnlyWhenWatchedThroughAlsoWithAdsRemoved) {
  prefs::setInt("RemoveAD", 1);
  kits::SimulatedAds& ads = kits::simulatedAds();
  kits::SimulatedAnalytics& analytics = kits::simulatedAnalytics();
  openMap();
  tapAndWait("CoinArea");
  const int before = coins();

  // With loads held, the press can only start a load: the button turns to its loading state, no
  // coins arrive, and pressing that state must not count as a viewing.
  ads.holdLoads(true);
  watchVideo(kCoinVideo, 1);
  game.wait(1);
  EXPECT_EQ(coins(), before);
  EXPECT_EQ(ads.loads.back().unit, settings().rewardedUnits.high);
  EXPECT_TRUE(game.shown("btn_pur_4/LoadingArea"));
  tapAndWait("btn_pur_4/LoadingArea");
  EXPECT_EQ(analytics.count(kCoinVideoEvent), 0);

  ads.holdLoads(false);
  game.wait(0.1f);
  EXPECT_FALSE(game.shown("btn_pur_4/LoadingArea"));
  // The video has now run, but the coins come only with the tap that ends it.
  tapAndWait(kCoinVideo, 4);
  EXPECT_EQ(coins(), before);
  tapAndWait("SimulatedAd/Card/Status");
  EXPECT_EQ(coins(), before + 60);
  EXPECT_THAT(analytics.record, ElementsAre("start App Store", kCoinVideoEvent));
}

TEST(AdPacing, InterstitialsAndThePromptShareTheFirstSevenWins) {
  constexpr int kLastLevel = 7;
  Journey game(1);
  // Journey stores both keys to keep the task introduction and the rating prompt away; this test
  // needs them.
  prefs::erase("ShowTaskLead");
  prefs::erase("GamePingjia");
  const std::filesystem::path levels = game.options().game.dataDir / "levels";
  for (int level = 2; level <= kLastLevel; ++level) {
    // Journey wrote levels 1 and 2 only, so the same field is copied up to level 7. Marking each
    // guide as seen keeps it from interrupting.
    files::write(levels / fmt::format("{}.txt", level), *files::read(levels / "1.txt"));
    MGameSwitch::LeadManager::HadLead(level);
  }
  game.start();

  std::vector<std::string> followed;
  for (int level = 1;; ++level) {
    game.win(15000);
    game.wait(4);
    game.tap("Panel/Main/NextBtn");
    game.wait(0.5f);
    if (game.shown("SimulatedAd")) {
      followed.push_back(fmt::format("ad after {}", level));
      game.tap("SimulatedAd/Card/Close");
    } else if (game.top() == "AutoRatePanel") {
      followed.push_back(fmt::format("prompt after {}", level));
      game.wait(5);
      game.tap("BG/Notnow");
      game.wait(0.2f);
      // The next level opens between 0.2 and 0.4 seconds after the prompt is declined.
      EXPECT_EQ(prefs::getInt("OpenLevel"), level);
      game.wait(0.2f);
      EXPECT_EQ(prefs::getInt("OpenLevel"), level + 1);
    }
    // Stops before awaitLevel, since there is no file for level 8.
    if (level == kLastLevel) break;

    // After level 5 the way leads over the map, which introduces the tasks and holds still until they are seen.
    if (level == 5) {
      game.wait(6);
      game.tap("TaskSystemEnter");
      game.wait(1.5f);
      game.back();
      game.wait(1);
      LevelsMap::GetMLevelsMap()->SkipLevel(level + 1, 0);
      game.wait(1);
      game.tap("Panel/Main/Btn");
    }
    game.awaitLevel();
  }
  // An ad follows every second win, but after the sixth the prompt takes its place.
  EXPECT_THAT(followed, ElementsAre("ad after 2", "ad after 4", "prompt after 6"));
}

}  // namespace
