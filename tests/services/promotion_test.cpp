#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/build/spawn.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "kits/device/simulated_device.h"
#include "services/file_tool.h"
#include "services/platform_tools.h"
#include "services/promotion_manager.h"
#include "standin/service.h"
#include "support/separate_session.h"

namespace fs = std::filesystem;
using namespace TalvernTools;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr const char* kFeed = "/V2/GameAndroid.xml";

// The package goes in unescaped, so callers can pass entities such as a&amp;b. Picture addresses
// are the same for every gift; the stored files differ by package name alone.
std::string gift(const std::string& package) {
  return "<gift><title>T</title><info>I</info><packagename>" + package +
         "</packagename><icon_imagePath>moon_moo/icon.png</icon_imagePath><icon_gifPath>moon_moo/animation.gif"
         "</icon_gifPath><icon_bannerPath>moon_moo/banner.png</icon_bannerPath></gift>";
}

std::string feedOf(const std::string& gifts) { return "<giftList>" + gifts + "</giftList>"; }

std::vector<std::string> packagesOf(const std::vector<AppData>& apps) {
  std::vector<std::string> packages;
  for (const AppData& app : apps) packages.push_back(app.packageName);
  return packages;
}

TEST(PromotionFeed, SkipsUnsafePackagesAndKeepsWhatPrecedesAnError) {
  // Several of these become unsafe only once their entities are decoded: ..&#47;x turns into ../x.
  // The check therefore has to look at the decoded name. Skipping such a gift does not count as
  // damage, so the feed is still whole.
  for (const char* unsafe : {"", "../../evil", "a/b", "a&amp;b", "good&#0;/../x", "good&#x00;", "..&#47;x", "é"}) {
    const PromotionFeed feed = readPromotionFeed(feedOf(gift("a.A_1-") + gift(unsafe) + gift("b")));
    EXPECT_THAT(packagesOf(feed.apps), ElementsAre("a.A_1-", "b")) << unsafe;
    EXPECT_TRUE(feed.whole);
  }
  // A gift with no package element at all is an error, unlike an empty package. Reading stops
  // there: b is lost, a is kept, and the result is marked as not whole.
  const PromotionFeed cut = readPromotionFeed(feedOf(gift("a") + "<gift><title/></gift>" + gift("b")));
  EXPECT_THAT(packagesOf(cut.apps), ElementsAre("a"));
  EXPECT_FALSE(cut.whole);
}

TEST(PromotionFeed, OutsideTextCannotReshapeAnAddress) {
  EXPECT_EQ(promotionUrl("a b/c\r\n.png"), "http://promo.popcomb.example/a%20b/c%0D%0A.png");
  // With & = and # escaped, the text stays inside the id value and cannot add a parameter or a
  // fragment to the store link.
  openStorePage("app&referrer=x#y", kDefaultStoreApp);
  EXPECT_EQ(kits::simulatedDevice().openedLinks.at(0).link, "market://details?id=app%26referrer%3Dx%23y");
}

struct Promotion : testing::Test {
  void SetUp() override { game.server().startRecording(); }

  void serveFeed(const std::string& body, int status = 200) { game.server().script(kFeed, {body, "text/xml", status}); }

  // What an earlier run has left behind.
  void cache(const std::string& package) {
    // The two folders get the same four files, one feed and three pictures, so the cache is
    // complete for this package.
    for (const fs::path& each : {folder / "new", folder / "old"}) {
      files::write(each / "Game.xml", feedOf(gift(package)));
      for (const char* ending : {"_icon_.bytes", "_gif_.bytes", "_banner_.bytes"}) {
        files::write(each / (package + ending), "cached");
      }
    }
  }

  long requestsInTwoSeconds() {
    game.wait(2);
    // Taking the requests also empties the record. Other traffic of the game is left out by file
    // ending, so it cannot disturb the totals.
    return std::ranges::count_if(game.server().takeRequests(), [](const standin::Request& request) {
      return request.path.ends_with(".xml") || request.path.ends_with(".png") || request.path.ends_with(".gif");
    });
  }

  // Counts direct entries, and throws if the folder does not exist.
  long filesIn(const char* name) { return std::distance(fs::directory_iterator(folder / name), {}); }
  std::vector<std::string> offered() { return packagesOf(PromoManager::GetInstance()->appList); }

  Driver game;
  const fs::path folder = files::writableFolder() / "Promotion";
};

TEST_F(Promotion, TheFirstRunFetchesEverythingAndOffersWhatIsNotInstalled) {
  // The app marked false disappears from the offer while the one marked true stays. Pictures are
  // still fetched for all three: 1 + 3 * 3 = 10.
  kits::simulatedDevice().packages = {{"example.fictional.moonmoo", false}, {"example.fictional.sockdetective", true}};
  EXPECT_EQ(requestsInTwoSeconds(), 10);
  EXPECT_EQ(filesIn("new"), 10);
  EXPECT_EQ(filesIn("old"), 10);
  EXPECT_THAT(offered(), ElementsAre("example.fictional.teacupregatta", "example.fictional.sockdetective"));
}

// Each run fetches the feed; only the first, and one that misses a picture, fetch pictures too.
TEST(PromotionRuns, FetchWhatTheCacheLacks) {
  const TemporaryFolder data;
  const DriverOptions options = keptIn(data);
  const auto runFetches = [&](long expected) {
    // The runs share one data folder and end by being killed, so whatever the next run finds must
    // already have been written to disk.
    runAndKill(options, [expected](Driver& game) {
      game.server().startRecording();
      game.wait(2);
      const long fetched = std::ranges::count_if(game.server().takeRequests(), [](const standin::Request& request) {
        return request.path.ends_with(".xml") || request.path.ends_with(".png") || request.path.ends_with(".gif");
      });
      EXPECT_EQ(fetched, expected);
      for (const char* each : {"new", "old"}) {
        EXPECT_EQ(std::distance(fs::directory_iterator(files::writableFolder() / "Promotion" / each), {}), 10);
      }
    });
  };
  runFetches(1 + 9);
  runFetches(1);
  // Removes a single GIF, so the last run needs the feed and that one picture: two requests.
  for (const auto& file : fs::directory_iterator(data.path() / "files/Promotion/old")) {
    if (file.path().string().ends_with("_gif_.bytes")) {
      fs::remove(file.path());
      break;
    }
  }
  runFetches(2);
}

TEST_F(Promotion, AnUnchangedFeedFetchesNothingElse) {
  cache("app");
  serveFeed(feedOf(gift("app")));
  EXPECT_EQ(requestsInTwoSeconds(), 1);
}

TEST_F(Promotion, AMissingPictureIsRepairedEvenWhenTheNewFeedIsRubbish) {
  cache("app");
  fs::remove(folder / "old/app_gif_.bytes");
  // The text cannot be read as a feed, so the repair has to take the picture's address from the
  // cached feed. That gives two requests, and the cached app stays on offer.
  serveFeed("<html");
  EXPECT_EQ(requestsInTwoSeconds(), 2);
  EXPECT_EQ(files::read(folder / "old/app_gif_.bytes"),
      files::read(resources::folder() / "promotion/moon_moo/animation.gif"));
  EXPECT_THAT(offered(), ElementsAre("app"));
}

TEST_F(Promotion, AHostilePackageWritesNothing) {
  serveFeed(feedOf(gift("one") + gift("../../evil") + gift("two")));
  // One feed and three pictures for each of the two accepted apps.
  EXPECT_EQ(requestsInTwoSeconds(), 7);
  // Seen from Promotion/new, ../../evil climbs to the writable folder itself, so this is where the
  // icon would have landed.
  EXPECT_FALSE(fs::exists(files::writableFolder() / "evil_icon_.bytes"));
  EXPECT_THAT(offered(), ElementsAre("one", "two"));
}

TEST_F(Promotion, ARefusedPictureLeavesNoFileAndIsAskedForAgain) {
  serveFeed(feedOf(gift("app")));
  game.server().script("/moon_moo/icon.png", {"gone", "text/plain", 404});
  // The feed and three pictures make four requests; the fifth is the refused icon asked for again.
  // The 404 body is not stored, which leaves the feed and two pictures.
  EXPECT_EQ(requestsInTwoSeconds(), 5);
  EXPECT_EQ(filesIn("old"), 3);
}

TEST_F(Promotion, ARefusedFeedLeavesTheCachedAppsOnOffer) {
  cache("app");
  // The body is a valid empty list, so the status alone must protect the cached offer. The same
  // body with status 200 clears it in the next test.
  serveFeed(feedOf(""), 404);
  game.wait(1);
  EXPECT_THAT(offered(), ElementsAre("app"));
}

TEST_F(Promotion, AnEmptiedFeedTakesEffect) {
  cache("app");
  serveFeed(feedOf(""));
  game.wait(1);
  EXPECT_THAT(offered(), IsEmpty());
}

TEST_F(Promotion, TheBagHandsOutEachAppOncePerPassAndNoneThatHasLeft) {
  game.wait(2);
  PromoManager& promotion = *PromoManager::GetInstance();
  for (int pass = 0; pass < 4; ++pass) {
    // A sum of 1 means that the first two draws were 0 and 1 in either order; 2 then completes the
    // pass.
    EXPECT_EQ(promotion.GetAppIndex() + promotion.GetAppIndex(), 1);
    EXPECT_EQ(promotion.GetAppIndex(), 2);
  }
  // One draw leaves two indexes waiting in the bag. After the list shrinks to one app, any index
  // beyond 0 must be dropped instead of handed out.
  promotion.GetAppIndex();
  promotion.appList.resize(1);
  for (int draw = 0; draw < 3; ++draw) EXPECT_EQ(promotion.GetAppIndex(), 0);
}

TEST_F(Promotion, ADownloadIsPacedAndReplacesItsTargetOnlyWhenWhole) {
  game.wait(2);
  game.server().script("/big", {std::string(1 << 20, 'x')});
  const fs::path target = folder / "big/file";
  files::write(target, "before");
  std::vector<std::string> reports;
  std::int64_t firstChunkAt = 0;
  std::int64_t completedAt = 0;
  PromoManager::GetInstance()->startRoutine(FileTool::DownLoadFile(
      promotionUrl("big"), target, [&] { completedAt = tickCount(); },
      [&](const std::string& report) {
        if (reports.empty()) firstChunkAt = tickCount();
        reports.push_back(report);
      }));

  // Stops partway through the transfer. Neither the target nor a copy of its folder shows the
  // partial data: the old text is intact and the copy holds one file.
  game.tick(30);
  FileTool::CopyFolder(folder / "big", folder / "copy");
  EXPECT_EQ(filesIn("copy"), 1);
  EXPECT_EQ(files::read(target), "before");

  game.tick(30);
  // The first report stands at 0.02M of 1.00M, which makes roughly fifty portions; 52 ticks from
  // first report to completion is about one portion a tick.
  EXPECT_EQ(completedAt - firstChunkAt, 52);
  EXPECT_EQ(reports.front(), "downloading... 0.02M / 1.00M");
  EXPECT_THAT(*files::read(target), SizeIs(1 << 20));
  EXPECT_EQ(filesIn("big"), 1);
}

TEST_F(Promotion, ADownloadThatCannotBeWrittenStillCompletes) {
  game.boot();
  bool completed = false;
  PromoManager::GetInstance()->startRoutine(
      FileTool::DownLoadFile(promotionUrl("moon_moo/icon.png"), folder / "nowhere/file", [&] { completed = true; }));
  game.wait(0.5f);
  // Completion means that the transfer has ended, not that a file exists, so a routine waiting for
  // it is not left hanging by a failed write.
  EXPECT_TRUE(completed);
}

}  // namespace
