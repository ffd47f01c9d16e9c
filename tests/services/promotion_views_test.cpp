/*
 * Puts the promotion's icons, dialogs and app grid on a stage of their own and checks what a
 * player would see as time passes. Most tests first start a reader on a scripted or default feed
 * and hand it to the facade, then spawn a prefab and sample texts, opacities and positions. Taps
 * are checked through the links the simulated device was asked to open. The facade and the rating
 * flag outlive a single view, so tests set them explicitly where the result depends on them.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/services/pieces.h"
#include "drive/driver.h"
#include "engine/build/pieces.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "kits/analytics/simulated_analytics.h"
#include "kits/device/simulated_device.h"
#include "services/app_icon.h"
#include "services/exit_dialog.h"
#include "services/promotion_reader.h"
#include "services/quit_dialog.h"
#include "services/sdk_facade.h"
#include "standin/service.h"

using testing::ElementsAre;
using testing::EndsWith;

namespace {

// The order matters: tests compare it with the order in which the areas take their turns.
const std::vector<std::string> kAreas{"PopularizeArea", "PopularizeArea_second", "PopularizeArea_third"};

struct PromotionViews : testing::Test {
  // Boots the game before building, then keeps one canvas, so repeated calls put their views on
  // the same stage.
  Ref<Object> stage() {
    game.boot();
    if (!stage_) stage_ = assemble(canvas("Stage", "", 100));
    return stage_;
  }

  ParseXML& startReader(const std::string& gifts = "") {
    // Scripted before the reader is added, so that it reads these gifts. With no gifts given, the
    // server's own feed is used.
    if (!gifts.empty()) game.server().script("/V2/GameAndroid.xml", {"<giftList>" + gifts + "</giftList>"});
    const Ref<ParseXML> reader = stage()->add<ParseXML>();
    // The facade picks its apps from this reader, so it has to be in place before a test asks for
    // one.
    OurSDKManager::SDKManager::Instance().mParseXML = reader;
    game.wait(0.5f);
    return *reader;
  }

  std::vector<std::string> areasRollingWithin(float seconds) {
    std::vector<std::string> turns;
    // Samples every tick but notes an area only when it differs from the last one noted: A A B B A
    // becomes A, B, A. Two areas rolling at once would alternate tick by tick and flood the list,
    // so overlaps show up as well.
    for (int tick = 0; tick < seconds * kTicksPerSecond; ++tick) {
      game.tick();
      for (const std::string& area : kAreas) {
        if (game.shown(area + "/TextRoll") && (turns.empty() || turns.back() != area)) turns.push_back(area);
      }
    }
    return turns;
  }

  Driver game;
  // Declared after the driver, so the stage is let go before the game it belongs to.
  Ref<Object> stage_;
};

TEST_F(PromotionViews, IconsShowDifferentAppsTakeTurnsWithTheGifAndOpenTheStore) {
  std::vector<Ref<Object>> icons;
  for (const float x : {-200, 0, 200}) icons.push_back(assemble(promotedAppIcon().at(x, 0), stage()));
  game.tick();
  EXPECT_FALSE(isShown(*icons[0]));
  ASSERT_TRUE(game.waitUntil([&] { return isShown(*icons[0]); }));

  std::set<std::string> packages;
  for (const Ref<Object>& icon : icons) packages.insert(icon->get<AppIcon>()->curApp->packageName);
  EXPECT_EQ(packages.size(), 3u);

  float now = 0;
  // Times count from the moment the icon appeared, and each wait covers the difference to the
  // previous entry: 0.5, then 0.6, then 3.8. The map keeps its keys ascending, so no wait is
  // negative. The icon's image fades out, stays hidden from 1.1 to 4.9, is back by 5.6 and is half
  // gone again at 7.5.
  for (const auto& [time, opacity] :
      std::map<float, float>{{0.5f, 0.5f}, {1.1f, 0}, {4.9f, 0}, {5.6f, 1}, {6.9f, 1}, {7.5f, 0.5f}}) {
    game.wait(time - std::exchange(now, time));
    EXPECT_NEAR(icons[0]->at<Image>("mask/Image")->color.a, opacity, 0.06f) << time;
  }

  // The three icons share this path; the checks below expect the tap to reach the first.
  game.tap("Stage/AppIcon");
  const auto& opened = kits::simulatedDevice().openedLinks.at(0);
  EXPECT_EQ(opened.link, "market://details?id=" + icons[0]->get<AppIcon>()->curApp->packageName);
  EXPECT_EQ(opened.storePackage, "com.android.vending");
  EXPECT_EQ(kits::simulatedAnalytics().count("event MoreGamePanel AppGifAd"), 1);
}

TEST_F(PromotionViews, AnAppInstalledByThePlayerIsNeverOffered) {
  kits::simulatedDevice().packages = {{"example.fictional.moonmoo", false}};
  std::vector<Ref<Object>> icons;
  for (const float x : {-200, 0, 200}) icons.push_back(assemble(promotedAppIcon().at(x, 0), stage()));
  ASSERT_TRUE(game.waitUntil([&] { return isShown(*icons[0]); }));
  std::set<std::string> packages;
  for (int round = 0; round < 3; ++round) {
    for (const Ref<Object>& icon : icons) {
      // With three icons and two eligible apps an icon may be without one, so the pointer is
      // tested first.
      if (const auto& app = icon->get<AppIcon>()->curApp) packages.insert(app->packageName);
    }
    // Eight seconds between rounds give the icons time to change apps, so a late offer of the
    // installed one would be noticed too.
    game.wait(8);
  }
  EXPECT_THAT(packages, ElementsAre("example.fictional.sockdetective", "example.fictional.teacupregatta"));
}

TEST_F(PromotionViews, TheExitDialogRollsOneAreaUntilARatingWasTapped) {
  startReader();
  const Ref<Object> dialog = spawn("Prefabs/ExitDialog", stage());
  EXPECT_THAT(areasRollingWithin(8), ElementsAre(kAreas[0]));

  std::set<std::string> titles;
  for (const std::string& area : kAreas) {
    titles.insert(game.text(area + "/title"));
    // The blanks after the text leave a gap behind the description as it rolls.
    EXPECT_THAT(game.text(area + "/InfoBox/Info"), EndsWith("." + std::string(28, ' ')));
  }
  EXPECT_EQ(titles.size(), 3u);

  // Clearing this static flag changes the same open dialog from rolling one area to passing the
  // roll round all three.
  mRatePanel::isFirstRate = false;
  std::vector<std::string> turns = areasRollingWithin(10);
  // Four turns are enough to see the round start again at the first area. A shorter list would be
  // padded with empty strings and fail.
  turns.resize(4);
  EXPECT_THAT(turns, ElementsAre(kAreas[0], kAreas[1], kAreas[2], kAreas[0]));

  game.tap("BG/OKBtn");
  game.wait(1);
  game.dragScreen({10, 10}, {10, 10}, 1);
  game.wait(0.4f);
  EXPECT_TRUE(dialog);
  game.wait(0.2f);
  // A reference tests false once its object has been destroyed. The dialog still stood 0.4 s after
  // the touch and is gone 0.2 s later.
  EXPECT_FALSE(dialog);
}

// The spotlight by the clock, which a template may start: every 5 s the next area shows its GIF and rolls.
TEST_F(PromotionViews, TheExitDialogsClockPassesTheSpotlightRound) {
  // The flag is static and may have been cleared by another test. Set, it leaves the roll on one
  // area, so any change of spotlight below comes from the clock.
  mRatePanel::isFirstRate = true;
  startReader();
  const Ref<MRatePanelShowApp> dialog = spawn("Prefabs/ExitDialog", stage())->get<MRatePanelShowApp>();
  game.tick();
  dialog->startRoutine(dialog->IE_AutoPlay());
  const auto spotlit = [&] {
    std::vector<std::string> areas;
    for (const std::string& area : kAreas) {
      // An area counts as spotlit when its GIF is fully opaque and its text is rolling; one
      // without the other is not enough.
      const bool gif = dialog->object().at<Group>("BG/" + area + "/BoxBG/ShowGif")->opacity == 1;
      if (gif && game.shown(area + "/TextRoll")) areas.push_back(area);
    }
    return areas;
  };
  game.wait(5.1f);
  EXPECT_THAT(spotlit(), ElementsAre(kAreas[0]));
  game.wait(5);
  EXPECT_THAT(spotlit(), ElementsAre(kAreas[1]));
  // At 5 s the first area is lit and at 10 s the second. By 20 s the third has had its turn and
  // the first is lit again.
  game.wait(10);
  EXPECT_THAT(spotlit(), ElementsAre(kAreas[0]));
}

TEST_F(PromotionViews, TheReaderMergesAppsAndAShortListLeavesSpareAreasAlone) {
  ParseXML& reader = startReader(
      "<gift><packagename>app</packagename><title>Old</title><icon_imagePath>gone.png</icon_imagePath></gift>"
      "<gift><title>Nameless</title></gift><other><packagename>app</packagename><title>New</title></other>"
      "<!-- ends the reading --><gift><packagename>late</packagename></gift>");
  // The two entries for app become one, with the later title winning and the element's own name
  // making no difference. The gift without a package is dropped, and the one after the comment is
  // never reached.
  EXPECT_THAT(reader.GetDicXMLList(), ElementsAre("app"));

  const Ref<Object> dialog = spawn("Prefabs/ExitDialog", stage());
  const Ref<Image> icon = dialog->at<Image>("BG/PopularizeArea/BoxBG/Image");
  // Taken before any time passes. The feed's icon file does not exist, so the template's picture
  // must still be there afterwards, just as the second area keeps its template title.
  const Picture before = icon->picture;
  game.wait(0.5f);
  EXPECT_EQ(game.text(kAreas[0] + "/title"), "New");
  EXPECT_EQ(game.text(kAreas[1] + "/title"), "Popcomb");
  EXPECT_EQ(icon->picture, before);
}

TEST_F(PromotionViews, TheQuitDialogCanOfferAppsAndClosesAfterAnInstallTap) {
  startReader();
  const Ref<mRatePanel> dialog = spawn("UIPanel/RatePanel", stage())->get<mRatePanel>();
  // Lets the new dialog run once before it is asked to switch to the app offer.
  game.tick();
  dialog->showMoreAD();
  game.wait(0.5f);
  EXPECT_FALSE(game.shown("BG/Slider"));
  game.tap(kAreas[2] + "/InstallBtn");
  game.wait(0.6f);
  EXPECT_EQ(kits::simulatedDevice().openedLinks.size(), 1u);
  EXPECT_FALSE(dialog);
}

// The single area: one app, its description framed by blanks, its icon and GIF taking turns every 3.5 s.
TEST_F(PromotionViews, TheQuitDialogsSingleAreaTakesTurnsBetweenIconAndGif) {
  startReader("<gift><packagename>solo</packagename><title>Solo</title><info>Hi</info></gift>");
  const Ref<mRatePanel> dialog = spawn("UIPanel/RatePanel", stage())->get<mRatePanel>();
  game.tick();
  dialog->ShowPopularizeApplication();
  game.wait(0.5f);
  EXPECT_EQ(game.text("BG/PopularizeArea/title"), "Solo");
  // The format pads two empty strings to 32 and 28 blanks, so the expected text is 32 blanks, Hi,
  // and 28 blanks.
  EXPECT_EQ(game.text("BG/PopularizeArea/InfoBox/Info"), fmt::format("{:32}Hi{:28}", "", ""));

  const Ref<Group> icon = dialog->object().at<Group>("BG/PopularizeArea/BoxBG/Image");
  const float before = icon->opacity;
  // This reaches 3.3 s after the area was shown, just before the change at 3.5 s. The next wait
  // reaches 3.7 s, when the fade has begun.
  game.wait(2.8f);
  EXPECT_EQ(icon->opacity, before);
  game.wait(0.4f);
  EXPECT_NE(icon->opacity, before);
}

TEST_F(PromotionViews, TheFacadeCanOfferAppsInTurnAndLinkAButtonToTheStore) {
  startReader(
      "<gift><packagename>one</packagename><title>One</title></gift>"
      "<gift><packagename>two</packagename><title>Two</title></gift>");
  OurSDKManager::SDKManager& facade = OurSDKManager::SDKManager::Instance();
  // Turns the random choice off so that the picks follow the feed's order and wrap: one, two, one.
  // The facade is shared, so the last line turns it on again.
  facade.IsRandomShow = false;
  const Ref<Object> view = Object::create("View", stage());
  const Ref<Image> icon = view->add<Image>();
  const Ref<Text> title = Object::create("Title", view)->add<Text>();
  std::vector<std::string> picked;
  for (int turn = 0; turn < 3; ++turn) picked.push_back(facade.ShowOneAdInfo(icon, title));
  EXPECT_THAT(picked, ElementsAre("one", "two", "one"));
  EXPECT_EQ(title->text, "One");

  const Ref<Button> button = view->add<Button>();
  // Takes the next turn after the three above, which is two, and ties the button to that app's
  // store page.
  facade.ShowOneAdInfo(icon, button, title);
  button->clicked.emit();
  ASSERT_EQ(kits::simulatedDevice().openedLinks.size(), 1u);
  EXPECT_THAT(kits::simulatedDevice().openedLinks[0].link, EndsWith("=two"));
  facade.IsRandomShow = true;
}

TEST_F(PromotionViews, TheGridFillsAFewAppsAndOnlyLaysOutMany) {
  const auto gridFor = [this](int apps) {
    std::string gifts;
    for (int i = 0; i < apps; ++i)
      gifts += fmt::format("<gift><packagename>p{0}</packagename><title>App {0}</title></gift>", i);
    startReader(gifts);
    const Ref<Object> panel = spawn("Prefabs/MoreGamePanel", stage());
    game.wait(0.2f);
    // Looked up from this panel, because an earlier panel stays on the same stage and its grid is
    // still compared below.
    return panel->at("Scroll View/Viewport/Content");
  };

  const Ref<Object> few = gridFor(4);
  // The third tile sits 400 to the right of the first and the fourth lies 200 below it, so a row
  // holds three tiles spaced 200 apart.
  EXPECT_EQ(few->child(2)->anchoredPosition() - few->child(0)->anchoredPosition(), Vec2(400, 0));
  EXPECT_EQ(few->child(3)->anchoredPosition() - few->child(0)->anchoredPosition(), Vec2(0, -200));
  EXPECT_EQ(few->child(3)->at<Text>("Text")->text, "App 3");
  few->child(1)->get<Button>()->clicked.emit();
  // A click in the grid is noted in the log with the package and the store, but no link is opened.
  EXPECT_THAT(engine::recentLogLines(), testing::Contains(testing::HasSubstr("点击成功：p1/com.android.vending")));
  EXPECT_TRUE(kits::simulatedDevice().openedLinks.empty());

  const Ref<Object> many = gridFor(12);
  EXPECT_EQ(many->childCount(), 2 + 15);
  EXPECT_EQ(many->size().y - few->size().y, 850);
}

}  // namespace
