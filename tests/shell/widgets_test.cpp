/*
 * Runs the shell's widgets inside a simulated game, using taps, drags and passing time, and checks
 * the state they leave behind. Most tests hand a small tree of nodes to the fixture, which boots
 * the game and mounts the tree on a canvas, and then look its objects up by path. The waits are
 * chosen to fall just before or just after a widget's own delay, so changing a delay means
 * changing the waits around it. The test for another interface size sets up its own driver,
 * because the size has to be in the options before the boot.
 */
#include "engine/ui/widgets.h"
#include "content/ui/kit.h"
#include "engine/build/spawn.h"
#include "engine/ui/canvas.h"
#include "online/server_client.h"
#include "shell/box_animation.h"
#include "shell/button_extension.h"
#include "shell/curve_animation.h"
#include "shell/loading_status.h"
#include "shell/map_player.h"
#include "shell/scroll_page.h"
#include "shell/small_widgets.h"

namespace {

class ShellWidgets : public testing::Test {
 protected:
  // Boots the game, so a test calls it once, before it touches the tree. The result is the piece
  // itself, child 0 of the new canvas, and one tick has already run on it.
  Ref<Object> show(Node piece) {
    game.boot();
    const Ref<Object> shown = assemble(canvas("Stage", "", 100).add(std::move(piece)))->child(0);
    game.tick();
    return shown;
  }

  Driver game{offline()};
};

}  // namespace

TEST_F(ShellWidgets, AButtonIgnoresADoubleTapAndStaysAsTheGameLeftIt) {
  const Ref<Object> button = show(ui::button("Buy", ui::Tone::Go, "Buy"));
  int clicks = 0;
  ButtonExtension::SettingButton(button, [&] { ++clicks; });
  game.tap("Buy");
  // No time passes between the two taps, so the second falls into the pause after the first and is
  // dropped. After 0.3 s a tap counts again.
  game.tap("Buy");
  EXPECT_EQ(clicks, 1);
  game.wait(0.3f);
  game.tap("Buy");
  EXPECT_EQ(clicks, 2);

  // The wait is longer than the pause after a click. If the end of that pause switched the button
  // back on, the next tap would raise the count to 3.
  button->get<Button>()->interactable = false;
  game.wait(0.5f);
  game.tap("Buy");
  EXPECT_EQ(clicks, 2);
}

TEST_F(ShellWidgets, APurchaseLockLastsItsTimeAndNotIntoTheNextRun) {
  // Written before the boot, this stands for a lock left over from an earlier run, which must not
  // count in the new one.
  prefs::setString("Limit_btn_buyBubble", "true");
  game.boot();
  EXPECT_FALSE(ButtonLimit::GetButtonIsLimit("btn_buyBubble"));
  ButtonLimit::SetButtonLimit("btn_buyBubble", 1);
  // The lock lasts 1 s: 0.9 s is still inside it, and 0.9 + 0.2 = 1.1 s is past it.
  game.wait(0.9f);
  EXPECT_TRUE(ButtonLimit::GetButtonIsLimit("btn_buyBubble"));
  game.wait(0.2f);
  EXPECT_FALSE(ButtonLimit::GetButtonIsLimit("btn_buyBubble"));
}

TEST_F(ShellWidgets, ARequestMarkFollowsTheClientUntilAFailure) {
  show(node("Marks", node("Spinner"), node("Cross")).with<LoadingAuto>([](LoadingAuto& widget) {
    widget.mLoading = widget.object();
  }));
  game.wait(5);
  // The request begins while the mark is hidden, so on being shown again it has to pick up the
  // client's present state and not wait for the next change.
  game.find("Marks")->active(false);
  mServer::Instance().mLoading(mServer::Loading::Loading);
  game.find("Marks")->active(true);
  EXPECT_TRUE(game.shown("Marks/Spinner"));
  mServer::Instance().mLoading(mServer::Loading::LoadFaild);
  // A success that follows a failure must not clear the cross.
  mServer::Instance().mLoading(mServer::Loading::LoadSuccess);
  EXPECT_FALSE(game.shown("Marks/Spinner"));
  EXPECT_TRUE(game.shown("Marks/Cross"));
}

TEST_F(ShellWidgets, ARequestMarkThatStopsListeningKeepsItsLook) {
  const Ref<Object> marks = show(
      node("Marks", node("Spinner"), node("Cross"), node("Loading(Clone)")).with<LoadingAuto>([](LoadingAuto& widget) {
        widget.mLoading = widget.object();
      }));
  mServer::Instance().mLoading(mServer::Loading::Loading);
  // Switched on by hand, so that finding it off afterwards is the work of RemoveListen.
  marks->at("Loading(Clone)")->active(true);
  marks->get<LoadingAuto>()->RemoveListen();
  EXPECT_FALSE(marks->at("Loading(Clone)")->active());
  // Nobody listens any more, so the success leaves the spinner on.
  mServer::Instance().mLoading(mServer::Loading::LoadSuccess);
  EXPECT_TRUE(marks->at("Spinner")->active());
}

TEST_F(ShellWidgets, APagedViewEndsCentredAfterAnInterruptedSnapOrAFlick) {
  const Ref<Object> view = show(sheet("Pages")
                                    .size(300, 900)
                                    .add(node("Content", node("A"), node("B"), node("C"), node("D")))
                                    .with<FScrollPage1>([](FScrollPage1& pages) {
                                      pages.Content = pages.object().at("Content");
                                      pages.SlideType = FSlideType::Vertical;
                                      pages.PicthScale = 0.5f;
                                    }));
  const Ref<FScrollPage1> pages = view->get<FScrollPage1>();
  pages->MoveToItemID(3);
  game.wait(0.1f);
  // Comes 0.1 s into the move to page 3, which has to give way and leave B exactly centred.
  pages->MoveToItemID(1);
  game.wait(0.4f);
  EXPECT_NEAR(view->at("Content/B")->anchoredPosition().y, 0, 0.01f);
  // The centred page is enlarged by PicthScale: 1 + 0.5 = 1.5.
  EXPECT_NEAR(view->at("Content/B")->scale().x, 1.5f, 0.01f);

  // One flick carries the view over two pages, from B at index 1 to D at index 3.
  game.dragScreen({360, 500}, {360, 800}, 6);
  game.wait(0.8f);
  EXPECT_EQ(pages->NowItemID, 3);
  EXPECT_NEAR(view->at("Content/D")->anchoredPosition().y, 0, 0.01f);
}

TEST_F(ShellWidgets, TheBoxSpreadsItsItemsAndOnlyThenCanBeLeft) {
  const Ref<Object> screen = show(node("Screen", node("Box", sheet("Btn").size(200, 200)).with<BoxAnimation>(),
      sheet("SkipBtn").size(100, 100).at(0, -400).with<Button>(),
      ui::icon("Reward", "ui/coin", 90).add(text("Text", "", {}), node("Trailing particle"))));
  const Ref<BoxAnimation> box = screen->at<BoxAnimation>("Box");
  box->AddRewardList("stale", nullptr, false);
  // The true argument starts the list afresh and drops "stale"; the false on the next line
  // appends. Two items remain.
  box->AddRewardList("x1", loadPicture("ui/heart"), true);
  box->AddRewardList("x2", loadPicture("ui/coin"), false);
  game.tap("Box/Btn");
  // Too early: the items have not spread yet, so this tap must leave the screen open. The same tap
  // after the wait closes it.
  game.tap("Screen/SkipBtn");
  game.wait(2.5f);
  // The first item uses the Reward object itself and the second a clone of it, placed evenly to
  // either side of the middle.
  EXPECT_EQ(screen->at("Reward")->localPosition(), Vec2(-180, 410));
  EXPECT_EQ(screen->at("Reward(Clone)")->localPosition(), Vec2(180, 410));
  EXPECT_EQ(screen->at<Text>("Reward(Clone)/Text")->text, "x2");
  game.tap("Screen/SkipBtn");
  EXPECT_FALSE(screen->active());
}

TEST(RewardBox, SpreadsItsItemsOverAnyInterfaceSize) {
  DriverOptions options = offline();
  options.game.size = {1080, 1920};
  Driver game(options);
  game.boot();
  const Ref<Object> screen =
      assemble(canvas("Stage", "", 100)
                   .add(node("Screen", node("Box", sheet("Btn").size(200, 200)).with<BoxAnimation>(),
                       sheet("SkipBtn").size(100, 100).at(0, -400).with<Button>(),
                       ui::icon("Reward", "ui/coin", 90).add(text("Text", "", {}), node("Trailing particle")))))
          ->child(0);
  game.tick();
  screen->at<BoxAnimation>("Box")->AddRewardList("x1", loadPicture("ui/heart"), true);
  game.tap("Box/Btn");
  game.wait(2.5f);
  // A lone item stands in the middle, at x = 0. The height follows the interface size: 614 here
  // against 410 in the fixture's game.
  EXPECT_EQ(screen->at("Reward")->localPosition(), Vec2(0, 614));
}

TEST_F(ShellWidgets, CoinsReachTheCounterAndTheirFlightRemovesItself) {
  const Ref<Object> panel = show(
      node("Panel", node("Image", node("Coins", node("Image").at(200, 500))), node("Flight").with<CurveAnimation>()));
  const Ref<Object> flight = panel->at("Flight");
  flight->get<CurveAnimation>()->delayLogic();
  game.wait(2.6f);
  // Stops the test on a wrong count, since child 5, the last coin, is read next.
  ASSERT_EQ(flight->childCount(), 6);
  EXPECT_LT(glm::distance(flight->child(5)->position(), panel->at("Image/Coins/Image")->position()), 1);
  game.wait(0.5f);
  // The reference turns empty once the flight has removed its own object.
  EXPECT_FALSE(flight);
}

TEST_F(ShellWidgets, SmallEffectsRunTheirCourse) {
  const Ref<Object> icons = show(node("Icons", node("Background", node("A").with<Group>(), node("B").with<Group>()))
                                     .with<UpdateScale>()
                                     .with<SlilderIconContral>()
                                     .with<AutoDestroy>());
  game.wait(0.1f);
  EXPECT_GT(icons->scale().x, 1);
  EXPECT_LT(icons->at<Group>("Background/B")->opacity, icons->at<Group>("Background/A")->opacity);
  game.wait(3);
  // The scale must return to exactly 1, and the object ends inactive but still there to be read.
  EXPECT_EQ(icons->scale().x, 1);
  EXPECT_FALSE(icons->active());
}
