/*
 * Drives a whole game against simulated ad, analytics, device and social kits and compares what
 * reached those kits with what the services promise. A test usually waits briefly so that start-up
 * can load its ads, asks a manager or facade for an ad, lets the driver's time pass, and closes
 * the ad through its own button. Results come back two ways: through callbacks that fill the
 * fixture's answers or local counters, and through the kits' running logs. Those logs also hold
 * start-up's own entries, so tests that need a fresh view drain or clear them first.
 */
#include <gmock/gmock.h>

#include "common/settings.h"
#include "drive/driver.h"
#include "drive/level_access.h"
#include "kits/ads/simulated_ads.h"
#include "kits/analytics/simulated_analytics.h"
#include "kits/device/simulated_device.h"
#include "kits/social/simulated_social.h"
#include "meta/older_shop.h"
#include "progress/game_data.h"
#include "services/ad_manager.h"
#include "services/analytics_facade.h"
#include "services/platform_tools.h"
#include "services/sdk_facade.h"
#include "services/single_unit_ads.h"
#include "services/tools_root.h"
#include "shell/loading_page.h"
#include "standin/service.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kMapHead = "Character/BG/Canvas1/Image";

struct Ads : testing::Test {
  TalvernTools::AdmobManager& manager() { return *TalvernTools::AdmobManager::GetInstance(); }

  // Empties the kit's log while reading it, so a later call reports just the loads requested since
  // this one. The exchanged list is a temporary that the range-for keeps alive for the whole loop.
  std::vector<std::string> takeLoadedUnits() {
    std::vector<std::string> units;
    for (const auto& load : std::exchange(kit.loads, {})) units.push_back(load.unit);
    return units;
  }

  // The return value says whether a video could be offered at once; the outcome arrives later as
  // an entry in answers. A refused offer adds no entry, so an empty list means that the callback
  // never ran.
  bool offerVideo() {
    return manager().ShowRewardedAd([this](bool earned) { answers.push_back(earned); });
  }

  // The tap must find the close button, so an ad has to be on screen by then. The three ticks
  // afterwards let the close event, and whatever it sets off, run before the caller checks
  // anything. Time already waited counts too: a wait of 4 followed by a close after 0 is a 4 s
  // watch.
  void closeAdAfter(float seconds) {
    game.wait(seconds);
    game.tap("SimulatedAd/Card/Close");
    game.tick(3);
  }

  // Members are built in this order, so the driver exists before the references below are taken,
  // and it is destroyed after answers, which pending callbacks may still point to.
  Driver game;
  kits::SimulatedAds& kit = kits::simulatedAds();
  kits::SimulatedAnalytics& analytics = kits::simulatedAnalytics();
  OurSDKManager::SDKManager& facade = OurSDKManager::SDKManager::Instance();
  std::vector<bool> answers;
};

TEST_F(Ads, StartUpLoadsEachFormatOnceAndShowsNothing) {
  game.wait(1);
  // A second scene checks that start-up work is not repeated: there is still one initialise, and
  // one load for each format.
  scenes::load("map");
  game.wait(0.1f);

  EXPECT_EQ(std::ranges::count(kit.calls, "initialise"), 1);
  // Cuts the log to its opening sequence, after the count above has seen all of it. Were there
  // fewer than five calls, the padding would be empty strings and the match would fail.
  kit.calls.resize(5);
  EXPECT_THAT(kit.calls, ElementsAre("initialise", "load banner", "load interstitial", "hide banner", "load rewarded"));
  for (const auto& load : kit.loads) {
    EXPECT_THAT(load.request.keywords, ElementsAre("game"));
    EXPECT_EQ(load.request.extras.at("color_bg"), "9B30FF");
  }
  EXPECT_THAT(takeLoadedUnits(),
      ElementsAre(settings().bannerUnits.high, settings().interstitialUnits.high, settings().rewardedUnits.high));
  EXPECT_THAT(analytics.record, ElementsAre("event Admob banner", "start App Store"));
  EXPECT_FALSE(game.shown("SimulatedBanner"));
}

TEST_F(Ads, TheKitsVideoRaisesItsEventsLaterInOrderAndShowsOnce) {
  game.wait(0.1f);
  std::shared_ptr<kits::Ad> video = kits::ads().rewarded("unit");
  std::vector<std::string> events;
  video->loaded.connect([&] { events.push_back("loaded"); });
  video->opening.connect([&] { events.push_back("opening"); });
  video->rewardEarned.connect([&](const kits::AdReward&) { events.push_back("reward"); });
  video->failedToShow.connect([&](const std::string&) { events.push_back("failed to show"); });
  video->closed.connect([&] {
    // Releases the test's own pointer from inside the ad's event, so the ad has to survive being
    // let go by its own handler.
    events.push_back("closed");
    video.reset();
  });
  video->load({});
  EXPECT_THAT(events, IsEmpty());
  game.tick();
  video->show();
  video->hide();  // only a banner hides; a full-screen ad runs to its end
  // Showing is deferred just as loading is: the opening event is missing until the game runs on.
  EXPECT_THAT(events, ElementsAre("loaded"));
  closeAdAfter(kits::SimulatedAds::kVideoSeconds + 0.5f);
  EXPECT_THAT(events, ElementsAre("loaded", "opening", "reward", "closed"));
  EXPECT_FALSE(video);

  std::shared_ptr<kits::Ad> again = kits::ads().rewarded("unit");
  again->failedToShow.connect([&](const std::string&) { events.push_back("failed to show"); });
  again->load({});
  game.tick();
  again->show();
  game.tick();
  closeAdAfter(0);
  // The ad has already been shown and closed once. A total of one failure proves both halves: the
  // first show was accepted and this one refused.
  again->show();
  game.tick();
  EXPECT_EQ(std::ranges::count(events, "failed to show"), 1);
}

TEST_F(Ads, ARunStartedWithoutAdsHasOnlyVideosEvenIfTheFlagClears) {
  // Set before the game first runs, because start-up decides from it which formats to load.
  // Clearing it two lines on does not bring the banner or interstitial back for this run.
  prefs::setInt("RemoveAD", 1);
  game.wait(0.1f);
  MGameDataInfo::IsRemoveAd(false);
  manager().ShowBanner();
  manager().HideBanner();
  manager().ShowInterstitial();

  EXPECT_THAT(kit.calls, ElementsAre("initialise", "load rewarded"));
  EXPECT_THAT(analytics.record, ElementsAre("start App Store"));
  EXPECT_TRUE(offerVideo());
}

TEST_F(Ads, RemovingAdsLeavesTheBannerUntilItIsNextHidden) {
  game.wait(0.1f);
  manager().ShowBanner();
  MGameDataInfo::IsRemoveAd(true);
  EXPECT_TRUE(game.shown("SimulatedBanner"));
  // Setting the flag alone leaves the visible banner in place. Hiding it is the turning point,
  // after which the next request to show it has no effect.
  manager().HideBanner();
  manager().ShowBanner();
  EXPECT_FALSE(game.shown("SimulatedBanner"));
}

TEST_F(Ads, FailedLoadsWalkDownTheTiersAndTheNextPressStartsOver) {
  // Without banner and interstitial the load log holds rewarded units alone, so the exact order
  // can be compared.
  prefs::setInt("RemoveAD", 1);
  const AdUnits& units = settings().rewardedUnits;
  kit.noFill = true;
  game.wait(1);
  EXPECT_THAT(takeLoadedUnits(), ElementsAre(units.high, units.middle, units.low));

  kit.noFill = false;
  kit.unitsWithoutFill = {units.high};
  // The first press finds nothing loaded and starts again at the high unit. The second comes while
  // that load is under way and must not start another: the log shows one walk, high then middle,
  // where the fill is found.
  EXPECT_FALSE(offerVideo());
  EXPECT_FALSE(offerVideo());
  game.wait(1);
  EXPECT_THAT(takeLoadedUnits(), ElementsAre(units.high, units.middle));
  EXPECT_TRUE(manager().isAdRewardReceive());
  EXPECT_THAT(answers, IsEmpty());
}

TEST_F(Ads, ABannerAndAnInterstitialWalkDownTheirTiersToo) {
  kit.unitsWithoutFill = {
      settings().bannerUnits.high, settings().interstitialUnits.high, settings().interstitialUnits.middle};
  game.wait(1);
  std::vector<std::string> units = takeLoadedUnits();
  // Start-up's rewarded load is not the subject here. What remains belongs to two independent
  // walks whose steps may interleave, hence the unordered match: the banner stops at middle, the
  // interstitial goes on to low.
  std::erase(units, settings().rewardedUnits.high);
  EXPECT_THAT(units,
      testing::UnorderedElementsAre(settings().bannerUnits.high, settings().bannerUnits.middle,
          settings().interstitialUnits.high, settings().interstitialUnits.middle, settings().interstitialUnits.low));
}

TEST_F(Ads, OnlyAVideoWatchedThroughEarnsItsRewardAndOnlyAtItsClose) {
  game.wait(0.1f);
  ASSERT_TRUE(offerVideo());
  // Long enough to earn the reward, yet answers stays empty, because the manager holds the result
  // back until the ad closes.
  game.wait(4);
  EXPECT_THAT(answers, IsEmpty());
  closeAdAfter(0);
  ASSERT_TRUE(offerVideo());
  // Two seconds fall short of the reward, so the callback still runs but with false.
  closeAdAfter(2);
  EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(Ads, AVideoTakesAllInputAndOutlivesASceneLoad) {
  prepareToEnterLevel(3, false);
  game.server().script("/sign/rewardlist", {.status = 500});  // keeps the daily gift shut
  game.wait(1);
  ASSERT_TRUE(offerVideo());
  game.wait(0.1f);
  EXPECT_THROW(game.tap("btn_play"), DriveError);
  // Called on the component directly, since the video on top makes an ordinary tap throw, as the
  // line above shows.
  findObject<loadingPage>("Canvas_load")->clickPlay();
  ASSERT_TRUE(game.waitUntil([&] { return game.scene() == "map"; }));
  game.wait(1);
  EXPECT_TRUE(game.shown("SimulatedAd"));
  EXPECT_THROW(game.tap(kMapHead), DriveError);
  // The video's time runs on across the scene load, so these two seconds complete a watch that
  // began in the earlier scene.
  closeAdAfter(2);
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_FALSE(game.find("SimulatedAd"));
  EXPECT_NO_THROW(game.tap(kMapHead));
}

TEST_F(Ads, ASecondOfferDuringAVideoReplacesTheCallback) {
  game.wait(0.1f);
  // This callback must never run: the second offer is refused as a new showing, but its callback
  // takes this one's place for the video already playing.
  manager().ShowRewardedAd([](bool) { ADD_FAILURE(); });
  EXPECT_FALSE(offerVideo());
  closeAdAfter(4);
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(Ads, AVideoThatFailsToShowAnswersNothingAndTheNextPressRecovers) {
  game.wait(0.1f);
  kit.showsFail = true;
  offerVideo();
  game.wait(1);
  // A full second after the failure there is still no video ready, so failing does not reload by
  // itself. This press is refused but starts the load that is ready 0.1 s later.
  EXPECT_FALSE(offerVideo());
  game.wait(0.1f);
  EXPECT_TRUE(manager().isAdRewardReceive());
  EXPECT_THAT(answers, IsEmpty());
}

TEST_F(Ads, EverySecondPressIsDueUnlessOneIsTakenBack) {
  game.wait(0.1f);
  // The older facade's interstitial neither shows one nor counts towards the next.
  REDOZA::RedozaSDKManage::Instance().AD_PlayIntersitial();
  std::vector<bool> due;
  for (int press = 1; press <= 5; ++press) {
    bool wasDue = false;
    facade.AD_PlayIntersitial(wasDue, true, {});
    EXPECT_EQ(facade.GetIsPlayedIntersitialAD(), wasDue);
    due.push_back(wasDue);
    if (wasDue) closeAdAfter(0.5f);
    // Press 3 is taken back, so press 4 counts as the first of a pair again and press 5 becomes
    // due. Without this the fourth would have been due and the fifth not.
    if (press == 3) facade.RollbackPlayIntersitialNumber();
  }
  EXPECT_THAT(due, ElementsAre(false, true, false, false, true));
  EXPECT_EQ(analytics.count("event Admob interstitial"), 2);
}

TEST_F(Ads, TheFacadesVideoRunsItsActionOnlyWhenWatchedThrough) {
  game.wait(0.1f);
  int paid = 0;
  facade.AD_PlayVideo([&] { ++paid; });
  closeAdAfter(1);
  EXPECT_EQ(paid, 0);
  game.wait(0.1f);
  facade.AD_PlayVideo([&] { ++paid; });
  closeAdAfter(3.2f);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(analytics.count("event VideoPlay"), 0);

  // The older facade's reports the video as well.
  game.wait(0.1f);
  REDOZA::RedozaSDKManage::Instance().AD_PlayVideo([&] { ++paid; });
  closeAdAfter(1);
  game.wait(0.1f);
  REDOZA::RedozaSDKManage::Instance().AD_PlayVideo([&] { ++paid; });
  closeAdAfter(3.2f);
  // One payment came from the facade above and one from the older facade's second video; its
  // first, closed after 1 s, neither paid nor was reported.
  EXPECT_EQ(paid, 2);
  EXPECT_EQ(analytics.count("event VideoPlay"), 1);
}

// Spare operations of the facade, for a build that offers sharing and rating from its own screens.
TEST_F(Ads, TheFacadesSpareOperationsReachTheirKits) {
  game.wait(0.1f);
  kits::SimulatedDevice& device = kits::simulatedDevice();
  device.openedLinks.clear();
  facade.RateGame();
  TalvernTools::IOSTool::Application_link("12 34");
  ASSERT_EQ(device.openedLinks.size(), 2u);
  EXPECT_EQ(device.openedLinks[0].link, "market://details?id=");
  EXPECT_EQ(device.openedLinks[0].storePackage, "com.android.vending");
  // The space in the identifier has to arrive as %20, or the link would be broken at that point.
  EXPECT_THAT(device.openedLinks[1].link, testing::EndsWith("viewContentsUserReviews?type=Purple+Software&id=12%2034"));
  EXPECT_FALSE(TalvernTools::IOSTool::installedApk(device.appIdentifier()));

  EXPECT_EQ(OurSDKManager::SDKManager::PhoneInfo::GetPhoneIMEI(), device.uniqueId());
  EXPECT_FALSE(facade.Facebook_getUserInfo());
  EXPECT_FALSE(REDOZA::RedozaSDKManage::Instance().Facebook_getUserInfo());
  REDOZA::RedozaSDKManage::Instance().BeforeUseCall();
  kits::simulatedSocial().loginAnswer = kits::SimulatedSocial::Answer::Accept;
  int loggedIn = 0;
  REDOZA::RedozaSDKManage::Instance().Facebook_Login([&] { ++loggedIn; });
  game.wait(0.5f);
  EXPECT_EQ(loggedIn, 1);
  // An assertion rather than an expectation, because the next line dereferences the result. The
  // login was made through the older facade, so this also shows that both see the same session.
  ASSERT_TRUE(facade.Facebook_getUserInfo());
  EXPECT_EQ(facade.Facebook_getUserInfo()->at("user_id"), kits::simulatedSocial().member.id);
  facade.Facebook_OutLogin();
  EXPECT_FALSE(facade.Facebook_getUserInfo());
  // The reverse crossing: log in through this facade, log out through the older one.
  facade.Facebook_Login([&] { ++loggedIn; });
  game.wait(0.5f);
  REDOZA::RedozaSDKManage::Instance().Facebook_OutLogin();
  EXPECT_EQ(loggedIn, 2);
  EXPECT_FALSE(REDOZA::RedozaSDKManage::Instance().Facebook_getUserInfo());
  facade.Facebook_Share("https://example.org/popcomb", "Popcomb", "Bubbles", "");
  REDOZA::RedozaSDKManage::Instance().Facebook_Share("https://example.org/other", "", "", "");
  game.wait(0.5f);
  ASSERT_EQ(kits::simulatedSocial().sharedLinks.size(), 2u);
  EXPECT_EQ(kits::simulatedSocial().sharedLinks[0].url, "https://example.org/popcomb");
}

// A tool of the root's kind that counts what is done to it.
struct CountedTool : TalvernTools::Singleton<CountedTool> {
  void Init() override { ++inits; }
  void Release() override { ++releases; }
  // Static, so that the counts can still be read once quitting has destroyed the tool itself.
  static inline int inits = 0;
  static inline int releases = 0;
};

TEST_F(Ads, TheToolsRootAddsEachToolOnceAndReleasesItAtQuit) {
  game.wait(0.1f);
  EXPECT_FALSE(CountedTool::GetInstance());
  const Ref<CountedTool> tool = TalvernTools::SDKManager::GetSingleton<CountedTool>();
  EXPECT_EQ(TalvernTools::SDKManager::GetSingleton<CountedTool>(), tool);
  EXPECT_EQ(CountedTool::GetInstance(), tool);
  EXPECT_EQ(CountedTool::inits, 1);

  // A second copy that claims the instance for itself must not displace the one the root added.
  const Ref<CountedTool> another = Object::create("Elsewhere")->add<CountedTool>();
  another->SetInstance(another);
  EXPECT_EQ(CountedTool::GetInstance(), tool);

  const Ref<Object> canvas = Object::create("Canvas");
  for (const char* name : {"A", "B"}) Object::create(name, canvas);
  game.find("SDKManager")->get<TalvernTools::SDKManager>()->ClearCanvas();
  game.tick();
  EXPECT_EQ(canvas->childCount(), 0);

  // Quitting releases the root's tool once. The copy on the other object adds nothing to the
  // count.
  game.quit();
  EXPECT_EQ(CountedTool::releases, 1);
}

TEST_F(Ads, PricesArriveAsWidenedFloats) {
  // The nearest float to 4.99 is slightly smaller, and widening it to double makes that visible as
  // 4.989999771118164. The game has not been run before this call, so the record holds no start-up
  // entries.
  MUmengManage::Instance().Pay(4.99f, "package1", 1, 4.99f);
  EXPECT_THAT(analytics.record, ElementsAre("pay 4.989999771118164 1 package1 1 4.989999771118164"));
}

// Reports that no screen sends yet, each with its own event name.
TEST_F(Ads, TheSpareReportsKeepTheirNames) {
  // Hides the fixture's member of the same name for the length of this test.
  MUmengManage& facade = MUmengManage::Instance();
  facade.Umeng_OtherEvent("tutorial");
  facade.ConsumptionAnalysis("fireball");
  facade.Buy("ColorBall", 2, 450);
  facade.StartLevel(12);
  EXPECT_THAT(analytics.record, ElementsAre("event OtherEvent tutorial", "event PropsAnalysis fireball",
                                    "buy ColorBall 2 450", "level Start 12"));
}

TEST_F(Ads, TheSingleUnitInterstitialHoldsTimeUntilItCloses) {
  game.wait(0.1f);
  CreatGoogleInterstitial::Instance().Prestrain();
  game.wait(0.1f);
  int resumed = 0;
  CreatGoogleInterstitial::Instance().PlayInterstitial(true, [&] { ++resumed; });
  // The driver's wait goes on while the game's tick count stands still, so an equal count a second
  // later proves that time is held. It moves again after the close, when the callback runs once.
  const std::int64_t shownAt = tickCount();
  game.wait(1);
  EXPECT_EQ(tickCount(), shownAt);

  closeAdAfter(0);
  EXPECT_GT(tickCount(), shownAt);
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(analytics.count("event PlayInterstitial"), 1);
}

TEST_F(Ads, TheSingleUnitWrappersGiveUpAfterTheirRetries) {
  game.wait(0.1f);
  takeLoadedUnits();
  kit.noFill = true;
  CreatGoogleInterstitial::Instance().Prestrain();
  game.wait(10);
  // An exact bound on the retries. The list read after the next wait holds just the video's two
  // loads, so the interstitial has stopped asking by then.
  EXPECT_EQ(takeLoadedUnits().size(), 302u);

  CreatGoogleVideo::Instance().Prestrain();
  game.wait(1);
  EXPECT_THAT(takeLoadedUnits(), ElementsAre("", settings().singleRewardedUnit));

  // Four requests through two facades, made before any time passes, come to two loads.
  facade.AD_PlayBanner();
  facade.AD_PlayBanner();
  REDOZA::RedozaSDKManage::Instance().AD_PlayBanner();
  REDOZA::RedozaSDKManage::Instance().AD_PlayBanner2();
  game.wait(1);
  EXPECT_THAT(takeLoadedUnits(), ElementsAre("", ""));

  kit.calls.clear();
  // Shows the banner that already exists without a new load. Closing through either facade
  // destroys it, unlike the manager's banner, which is hidden, and the second close still reaches
  // the kit.
  CreatGoogleBanner::Instance().PlayBanner();
  facade.Clsoe_AD_Banner();
  REDOZA::RedozaSDKManage::Instance().Clsoe_AD_Banner();
  EXPECT_THAT(kit.calls, ElementsAre("show banner", "destroy banner", "destroy banner"));
}

TEST_F(Ads, TheSingleUnitVideoPaysAtTheRewardEvent) {
  game.wait(0.1f);
  CreatGoogleVideo::Instance().Prestrain();
  game.wait(0.1f);
  int paid = 0;
  CreatGoogleVideo::Instance().PlayVideo([&] { ++paid; });
  // The ad is still open when the payment is checked: this wrapper pays at the reward event, where
  // the manager waits for the close.
  game.wait(3.2f);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(analytics.count("event VideoPlay"), 1);

  // Its close asks for the next one.
  takeLoadedUnits();
  closeAdAfter(0.1f);
  EXPECT_THAT(takeLoadedUnits(), testing::Contains(settings().singleRewardedUnit));
}

}  // namespace
