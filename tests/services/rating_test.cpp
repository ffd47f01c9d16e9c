/*
 * Tests when the rating prompt may open and what an answer does to stored preferences, opened
 * store links and the panel stack. The first two tests call static methods and a hand-built layer
 * directly; the rest drive the running game with keys, taps and drags. The quit dialog and the
 * prompt share the answer held by mRatePanel, so a drag in either counts for both. A continuation
 * given to NextLogic ties the prompt to the panel beneath it, which makes the order of setting,
 * pushing and closing matter.
 */
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "drive/level_access.h"
#include "engine/build/pieces.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "kits/device/simulated_device.h"
#include "progress/journey.h"
#include "progress/won_panel.h"
#include "services/auto_rate_panel.h"
#include "services/quit_dialog.h"
#include "services/rate_layer.h"
#include "shell/ui_manager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Calendar days count, not hours: from the 10th at 23:59 to the 13th at 00:00 is little over 48
// hours and opens, while the 10th at 00:00 to the 12th at 23:59 is nearly 72 and does not. A
// change of month opens it after a single day. A last time in another format acts like an empty
// one.
TEST(RatingPrompt, WaitsThreeDaysOrForAnotherMonth) {
  struct Case {
    const char* last;
    const char* now;
    bool opens;
  };
  const Case cases[] = {
      {"", "2026-03-10T12:00:00", true},
      {"10.03.2026 08:00", "2026-03-10T12:00:00", true},
      {"2026-03-10T08:00:00", "2026-03-10T12:00:00", false},
      {"2026-03-10T00:00:00", "2026-03-12T23:59:00", false},
      {"2026-03-10T23:59:00", "2026-03-13T00:00:00", true},
      {"2026-01-31T12:00:00", "2026-02-01T12:00:00", true},
      {"2025-12-31T12:00:00", "2026-01-01T12:00:00", true},
  };
  AutoRatePanel::GamePlayNumber(5);
  for (const Case& each : cases) {
    AutoRatePanel::LastOpenAutoRatePanelTime(each.last);
    // Set in every case, so the cases that open show that this flag alone does not hold the prompt
    // back.
    AutoRatePanel::TodayHadShow_AutoRatePanel(true);
    wallClock::set(*DateTime::parse(each.now));
    EXPECT_EQ(AutoRatePanel::IsCouldOpenAutoRatePanel(), each.opens) << each.last << " " << each.now;
  }
  // The last case left a date that opens the prompt, so the refusal here comes from the play
  // count: five is enough, four is not.
  AutoRatePanel::GamePlayNumber(4);
  EXPECT_FALSE(AutoRatePanel::IsCouldOpenAutoRatePanel());
  AutoRatePanel::GamePlayNumber(5);
  // With the count back at five, the stored answer is the one thing left that can refuse.
  mRatePanel::GamePingJia(true);
  EXPECT_FALSE(AutoRatePanel::IsCouldOpenAutoRatePanel());
}

TEST(RateLayer, LightsAStarForEachFifthBegun) {
  Node slider = node("Slider").with<Slider>();
  // All five stars start with the empty picture, so a lit one can come only from sliderChange.
  for (int star = 1; star <= 5; ++star) slider.add(image(fmt::format("Star{}", star), "ui/star_empty"));
  const Ref<Object> root = assemble(node("Layer", node("Bg", slider)).with<RateLayer>());
  const Picture lit = loadPicture("ui/star");
  root->get<RateLayer>()->StarSource = {loadPicture("ui/star_empty"), lit};
  runtime::tick();

  // A star lights once its fifth is begun: 0.5 of five is 2.5, which gives 3, and 0.06 gives 0.3,
  // hence 1. Exactly zero lights none. The same layer goes from five stars down to none, so stars
  // must also be put out again.
  for (const auto& [value, stars] : {std::pair{0.06f, 1}, {1.0f, 5}, {0.5f, 3}, {0.0f, 0}}) {
    root->at<Slider>("Bg/Slider")->value(value);
    root->get<RateLayer>()->sliderChange();
    EXPECT_EQ(
        std::ranges::count(root->getAllInTree<Image>(), lit, [](Ref<Image> star) { return star->picture; }), stars);
  }
}

struct Rating : testing::Test {
  // Members are built before this body runs, so the driver already exists when the player for
  // level 3 is stored.
  Rating() { prepareToEnterLevel(3, false); }

  void enterMap() {
    game.wait(1);
    game.tap("btn_play");
    game.wait(4);
  }

  void open(char key) {
    game.key(key);
    game.wait(0.5f);
  }

  // Moves the handle to a share of the track's width, 0 at the left end and 1 at the right. The
  // track's own point counts as its middle: on a track 500 wide, 0.3 ends 100 to the left of it.
  // The handle's height is kept, so the drag is level.
  void dragTo(float share) {
    const Vec2 handle = screenPointOf(*game.find("Slider/Track/Handle"));
    const Ref<Object> track = game.find("BG/Slider");
    game.dragScreen(handle, {screenPointOf(*track).x + (share - 0.5f) * track->size().x, handle.y});
  }

  Driver game{{.game = {.offline = true}}};
  // A reference, not a copy, so links opened later in a test show up here.
  const std::vector<kits::SimulatedDevice::OpenedLink>& links = kits::simulatedDevice().openedLinks;
};

TEST_F(Rating, ALowDragClosesTheQuitDialogWhichThenOnlyThanks) {
  enterMap();
  open(kBackKey);
  // The dialog is already open after the first press; a second one neither closes it nor stacks
  // another.
  open(kBackKey);
  ASSERT_THAT(game.panels(), ElementsAre("MainMenuPanel", "RatePanel"));
  EXPECT_FALSE(game.shown("Banner1"));

  // 0.3 of five is 1.5, so two stars light. That is a low rating: the answer is stored, but no
  // store link opens.
  dragTo(0.3f);
  EXPECT_TRUE(game.shown("Star2/Lit"));
  EXPECT_FALSE(game.shown("Star3/Lit"));
  game.wait(0.5f);
  EXPECT_EQ(prefs::getString("GamePingjia"), "true");
  EXPECT_THAT(links, IsEmpty());
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel"));

  open(kBackKey);
  EXPECT_TRUE(game.shown("Banner1") && game.shown("Banner2"));
  EXPECT_FALSE(game.shown("BG/Slider"));
  game.tap("BG/CancelBtn");
  EXPECT_TRUE(runtime::quitRequested());
}

TEST_F(Rating, APressThatGoesOnAsADragClosesOnlyTheDialog) {
  enterMap();
  open(kBackKey);
  const Vec2 star = screenPointOf(*game.find("Slider/Star1"));
  const Ref<mRatePanel> dialog = game.find("RatePanel")->get<mRatePanel>();
  // The press stays down while the drag's end and the cancel are called directly, so the release
  // arrives at a dialog that is already closing. The stack must lose one entry, not the main menu
  // as well.
  game.pressScreen(star);
  dialog->EndDrag();
  dialog->CancelPanel();
  game.release();
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel"));
  EXPECT_TRUE(mRatePanel::GamePingJia());
}

TEST_F(Rating, OnThePromptATapIsNotRememberedButADragIs) {
  enterMap();
  open('r');
  game.tap("Slider/Star5");
  game.wait(0.5f);
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel"));
  EXPECT_FALSE(prefs::has("GamePingjia"));
  EXPECT_EQ(links.at(0).link, "market://details?id=example.popcomb.game");
  EXPECT_TRUE(game.shown("SimulatedStoreLink"));

  open('r');
  const Ref<AutoRatePanel> prompt = game.find("AutoRatePanel")->get<AutoRatePanel>();
  // At exactly Star3Value the fourth star lights, yet ending the drag opens no link. The later
  // drag to 0.9 does, and it leaves the prompt open where a tap closed it.
  prompt->mSlider->value(prompt->Star3Value);
  prompt->EndDrag();
  EXPECT_TRUE(game.shown("Star4/Lit"));
  EXPECT_EQ(links.size(), 1u);
  dragTo(0.9f);
  EXPECT_EQ(links.size(), 2u);
  EXPECT_TRUE(mRatePanel::GamePingJia());
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel", "AutoRatePanel"));
}

TEST_F(Rating, TheContinuationRunsOnceAndOnlyOverThePanelThatLeftIt) {
  enterMap();
  int runs = 0;
  const auto dismissAPrompt = [this] {
    open('r');
    game.tap("BG/Notnow");
    game.wait(0.5f);
  };

  // Left while the main menu is on top. The first dismissal runs it and uses it up, so the second
  // adds nothing.
  AutoRatePanel::NextLogic([&] { ++runs; });
  dismissAPrompt();
  dismissAPrompt();
  EXPECT_EQ(runs, 1);

  open(kBackKey);
  // This one is left over the quit dialog. Once that has closed, a prompt over the main menu must
  // not run it.
  AutoRatePanel::NextLogic([&] { ++runs; });
  game.tap("BG/CloseBtn");
  dismissAPrompt();
  EXPECT_EQ(runs, 1);
}

// The prompt leaves the stack as it begins to fade, so a back press then reaches the won panel, which closes.
TEST(RatingAfterAWin, ABackPressDuringThePromptsFadeLeavesTheWonPanelsActionUndone) {
  Journey game(3);
  prefs::erase("GamePingjia");
  AutoRatePanel::GamePlayNumber(5);
  game.start();
  game.win(15000);
  game.wait(4);
  game.tap("Panel/Main/NextBtn");
  game.wait(0.5f);
  ASSERT_EQ(game.top(), "AutoRatePanel");
  game.tap("BG/Notnow");
  // Three frames are too few for the fade to finish, so the back press falls within it.
  game.tick(3);
  game.back();

  // The map goes on as after any win, with the next level's panel; the Next press is not carried out.
  ASSERT_TRUE(game.awaitTop("GameStarPanel", 10));
  game.wait(2);
  EXPECT_EQ(game.scene(), "map");
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel", "GameStarPanel"));
}

// The prompt can come up over the won panel while the win's banner still shows. The panel then opens under the
// prompt, hidden, and takes no press until the prompt has gone.
TEST(RatingAfterAWin, AWonPanelOpeningUnderThePromptWaitsForIt) {
  Journey game(3);
  prefs::erase("GamePingjia");
  AutoRatePanel::GamePlayNumber(5);
  game.start();
  game.win(15000);
  const Ref<GameCountPanel> won = game.find("GameCountPanel")->get<GameCountPanel>();
  AutoRatePanel::NextLogic([won] { won->ButtonCloseLogic(); });
  UIManager::Instance().PushPanel(UIPanelType::AutoRatePanel);
  game.wait(4);
  EXPECT_EQ(game.top(), "AutoRatePanel");
  EXPECT_FALSE(game.shown("GameCountPanel/Panel/Main/NextBtn"));
  // Where the won panel's button would be, the prompt takes the press.
  game.pressScreen(game.centreOf("GameCountPanel/Panel/Main/NextBtn"));
  game.release();
  game.wait(0.5f);
  // The press above may itself have closed the prompt, so it is dismissed only if it is still on
  // top.
  if (game.top() == "AutoRatePanel") game.tap("BG/Notnow");

  ASSERT_TRUE(game.awaitTop("GameStarPanel", 10)) << "the won panel closes as the prompt was told";
  EXPECT_EQ(game.scene(), "map");
}

TEST_F(Rating, OnTheStartScreenTheQuitDialogOpensAgainAfterClosing) {
  for (int round = 0; round < 2; ++round) {
    game.wait(1);
    game.tap("Setting/OpenBtn");
    game.wait(1);
    game.tap("Btns/Quit");
    game.wait(0.5f);
    ASSERT_TRUE(game.shown("RatePanel"));
    // Both ends are the same point, so this is a press in the corner of the screen, away from the
    // dialog, and it closes the dialog.
    game.dragScreen({10, 10}, {10, 10}, 1);
    game.wait(0.4f);
    EXPECT_FALSE(game.find("RatePanel"));
  }
}

}  // namespace
