#include <gmock/gmock.h>

#include "aiming/booster_overlay.h"
#include "aiming/idle_hint.h"
#include "aiming/lead_click.h"
#include "aiming/lead_panel.h"
#include "board/dark_effect.h"
#include "board/game_switches.h"
#include "board/level_builder.h"
#include "board/level_data.h"
#include "common/boost_type.h"
#include "common/layers.h"
#include "drive/driver.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/sound.h"
#include "engine/input/event_queue.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "play/mainscript.h"
#include "play/running_level.h"
#include "progress/player_store.h"
#include "shell/function_manager.h"
#include "shell/ui_manager.h"

namespace {

bool leadOpen() { return UIManager::Instance().isOpen(UIPanelType::LeadPanel); }

// Game time from now until the condition holds; a large number when it never does.
float secondsUntil(Driver& game, const std::function<bool()>& condition, float atMost = 5) {
  const float start = gameTime();
  return game.waitUntil(condition, atMost) ? gameTime() - start : 1000;
}

DriverOptions lesson(int level) { return {.level = level, .tutorial = true}; }

// The listeners are attached a moment after the window.
void waitForLesson(Driver& game) {
  ASSERT_TRUE(game.waitUntil(leadOpen));
  game.wait(0.3f);
}

TEST(FirstLesson, OpensAfterTheFirstBubbleHoldsTheLevelAndMovesOnAtEachTap) {
  Driver game({.level = 1, .tutorial = true});
  game.boot();
  ASSERT_TRUE(game.waitUntil([] { return bool(ThreadManager::PlayStartAnimation); }));
  EXPECT_NEAR(secondsUntil(game, leadOpen), 1.8f, 0.05f);
  EXPECT_EQ(prefs::getString("LeadLevel1"), "true");

  game.key('\x1b');
  game.shoot({0, 2});
  game.wait(0.5f);
  EXPECT_THAT(game.panels(), testing::ElementsAre("MainMenuPanel", "LeadPanel"));
  EXPECT_EQ(mainscript::Instance->shotsFired(), 0);

  const auto clicks = [] { return std::ranges::count(audio::history(), "button", &audio::Played::name); };
  const auto before = clicks();
  game.tap("Step1/btn");
  EXPECT_EQ(clicks(), before + 1) << "the button answers with a click";
  EXPECT_LE(secondsUntil(game, [&] { return game.shown("Step2"); }), 0.2f);
  // The finger shows the shot before the field may be touched.
  game.press({0, 2});
  game.release();
  game.wait(1.5f);
  EXPECT_TRUE(leadOpen());

  game.press({-0.165f, 1.2f});
  EXPECT_LE(secondsUntil(game, [] { return !leadOpen(); }), 0.2f);
  EXPECT_FALSE(MGameSwitch::LeadManager::IsBanChangeBall);
  EXPECT_FALSE(ThreadManager::GetExistLeadPanelStatue);
  game.wait(0.1f);
  game.release();
  EXPECT_TRUE(game.waitUntil([] { return mainscript::Instance->shotsFired() == 1; }, 1));
  EXPECT_FALSE(MGameSwitch::LeadManager::IsOpenLead());  // a replay shows none
}

// Through the first window, to the finger that shows the shot, until the field may be touched.
void reachTheFirstShot(Driver& game) {
  waitForLesson(game);
  game.tap("Step1/btn");
  ASSERT_TRUE(game.waitUntil([&] { return game.shown("Step2"); }, 0.25f));
  ASSERT_TRUE(game.waitUntil([&] { return game.find("Step2")->get<Button>()->enabled(); }, 2));
}

DriverOptions firstLessonOn(Vec2 screen) {
  DriverOptions options = lesson(1);
  options.game.size = screen;
  return options;
}

// Screen pixels from the nearest bubble of the field's lowest row.
float offTheLowestRow(Vec2 pixel) {
  const Camera& field = *findObject<Camera>(cameras::kWorld);
  const auto& bubbles = findObject("-Meshes/-Ball")->children();
  const float lowest =
      std::ranges::min(bubbles, {}, [](const Ref<Object>& bubble) { return bubble->position().y; })->position().y;
  float nearest = 1e9f;
  for (const Ref<Object>& bubble : bubbles) {
    if (bubble->position().y < lowest + 0.1f)
      nearest = std::min(nearest, glm::distance(pixel, field.worldToScreen(bubble->position())));
  }
  return nearest;
}

// The field lies higher on the tall screen than on the short one; the ring and the end of the finger's way follow it.
void ringAndFingerOnTheLowestRow(Vec2 screen) {
  Driver game(firstLessonOn(screen));
  reachTheFirstShot(game);
  constexpr float kBubbleRadiusPixels = 30;
  EXPECT_LT(offTheLowestRow(game.centreOf("Step2/Ring")), kBubbleRadiusPixels);
  // The finger rests on its point from 0.9 s to 1.5 s of its glide, each time round.
  const ClipPlayer& glide = *game.find("Step2")->get<ClipPlayer>();
  ASSERT_TRUE(game.waitUntil([&] { return glide.time() > 1.1f; }, 2));
  EXPECT_LT(offTheLowestRow(game.centreOf("Step2/Finger")), kBubbleRadiusPixels);
}

TEST(FirstLesson, RingsABubbleOfTheLowestRowOnTheShortScreen) { ringAndFingerOnTheLowestRow({720, 1280}); }
TEST(FirstLesson, RingsABubbleOfTheLowestRowOnTheTallScreen) { ringAndFingerOnTheLowestRow({720, 1600}); }

// The shortest tap that shoots in play also ends the lesson and shoots, towards the ring that it was made on, where
// the green shot pops the green group. The lesson looks at its steps every few ticks: a tap that ends it on the tick of
// a look must close it alone, and not the main menu under it too.
void tapOnTheRing(Vec2 screen, int ticksHeld, int ticksWaited = 0) {
  Driver game(firstLessonOn(screen));
  reachTheFirstShot(game);
  game.tick(ticksWaited);
  game.pressScreen(game.centreOf("Step2/Ring"));
  game.tick(ticksHeld - 1);
  game.release();
  EXPECT_TRUE(game.waitUntil([] { return mainscript::Instance->shotsFired() == 1; }, 1)) << "the tap shot nothing";
  EXPECT_TRUE(game.waitUntil([] { return mainscript::Score > 0; }, 3)) << "the shot popped nothing";
  EXPECT_EQ(game.panels(), std::vector<std::string>{"MainMenuPanel"});
}

TEST(FirstLesson, ATapOfTwoTicksShootsOnTheTallScreen) { tapOnTheRing({720, 1600}, 2); }

class FirstLessonTapOfOneTick : public testing::TestWithParam<int> {};

TEST_P(FirstLessonTapOfOneTick, Shoots) { tapOnTheRing({720, 1280}, 1, GetParam()); }

INSTANTIATE_TEST_SUITE_P(OnEachTickBetweenTwoLooks, FirstLessonTapOfOneTick,
    testing::Range(0, int(LeadPanel::kStepPollSeconds* kTicksPerSecond + 0.5f)));

enum class WallBounceEnd { windowPoint, spotPressed, spotCalled };

// Each way of finishing switches the darkening off, and the spot that keeps its component does nothing afterwards.
void finishWallBounce(WallBounceEnd end) {
  Driver game(lesson(3));
  waitForLesson(game);
  const Ref<DarkEffect> darkening = findObject<DarkEffect>(cameras::kPanels);
  ASSERT_TRUE(darkening->enabled());
  EXPECT_TRUE(MGameSwitch::LeadManager::IsBanChangeBall);
  const Ref<Object> point = game.find("Line/Point2/point (16)/Image");
  const Ref<Object> spot = game.find("Lead3Click");
  switch (end) {
    case WallBounceEnd::windowPoint: game.tap("Line/Point2/point (16)/Image"); break;
    case WallBounceEnd::spotPressed: {
      // With the window's point out of the way, the press reaches the spot's collider under the tutorial camera.
      point->active(false);
      game.pressScreen(findObject<Camera>(cameras::kTutorial)->worldToScreen(spot->position()));
      game.release();
      break;
    }
    case WallBounceEnd::spotCalled: spot->get<LeadClickLogic>()->finishWallBounce(); break;
  }
  EXPECT_TRUE(game.waitUntil([] { return !leadOpen(); }, 0.25f));
  EXPECT_FALSE(darkening->enabled());
  EXPECT_TRUE(MGameSwitch::GetGameLogicActiveStatue());

  LeadClickLogic::finishWallBounce();
  game.wait(0.2f);
  EXPECT_EQ(game.panels(), std::vector<std::string>{"MainMenuPanel"});
}

TEST(WallBounceLesson, EndsOnThePointOfTheWindow) { finishWallBounce(WallBounceEnd::windowPoint); }
TEST(WallBounceLesson, EndsOnAPressOfTheSpotUnderTheInterfaceCamera) { finishWallBounce(WallBounceEnd::spotPressed); }
TEST(WallBounceLesson, EndsOnTheSpotUnderTheInterfaceCamera) { finishWallBounce(WallBounceEnd::spotCalled); }

TEST(WallBounceLesson, ThePointOnTheWallAimsTheShotIntoTheYellowPocket) {
  Driver game(lesson(3));
  waitForLesson(game);
  const Vec2 point = game.find("Line/Point2/point (16)/Image")->position();
  game.press(point);
  game.wait(0.25f);
  EXPECT_FALSE(leadOpen());
  game.release();
  EXPECT_TRUE(game.waitUntil([] { return mainscript::Score > 0; }, 3));
}

// On the tall screen the launcher and the field lie further apart: the path still leads from the wall to the lowest
// yellow bubble, and the shot along it pops them.
TEST(WallBounceLesson, OnTheTallScreenRingsAYellowBubbleAndAimsTheShotThere) {
  DriverOptions options = lesson(3);
  options.game.size = {720, 1600};
  Driver game(options);
  waitForLesson(game);
  const Camera& field = *findObject<Camera>(cameras::kWorld);
  Ref<Object> lowestYellow;
  for (const Ref<Object>& bubble : findObject("-Meshes/-Ball")->children()) {
    if (bubble->tag() == "yellow" && (!lowestYellow || bubble->position().y < lowestYellow->position().y))
      lowestYellow = bubble;
  }
  ASSERT_TRUE(lowestYellow);
  EXPECT_LT(glm::distance(game.centreOf("Lead3Windows/Target"), field.worldToScreen(lowestYellow->position())), 40.0f);

  const Vec2 point = game.find("Line/Point2/point (16)/Image")->position();
  game.press(point);
  game.wait(0.25f);
  game.release();
  EXPECT_TRUE(game.waitUntil([] { return mainscript::Score > 0; }, 3));
}

// Through both steps of a booster lesson's panel.
void acceptTheBooster(Driver& game) {
  game.tap("Step/btn");
  game.wait(0.25f);
  game.tap("Step2/Shade/ClickArea");
  EXPECT_TRUE(game.waitUntil([] { return !leadOpen(); }, 0.25f));
}

// The booster is used for free, and the idle hint stays away while it is armed although the panel has closed.
void useTaughtBubble(int level, BoostType armed) {
  Driver game(lesson(level));
  waitForLesson(game);
  acceptTheBooster(game);
  EXPECT_EQ(BoostMaskContral::GetBoostMaskContral()->GetBoostType(), armed);
  EXPECT_TRUE(ThreadManager::GetExistLeadPanelStatue);
  EXPECT_FALSE(MGameSwitch::LeadManager::IsBanChangeBall);
  EXPECT_EQ(InitScript::Instance->ColorBallBoost() + InitScript::Instance->FireBallBoost(), 0);
}

TEST(BoosterLesson, TheRainbowIsFree) { useTaughtBubble(6, BoostType::ColorBallBoost); }

// The rating prompt can open over a lesson at any time (its key), also in the tick in which the lesson's last step is
// done and the lesson looks at its steps: the lesson then waits under the prompt and closes itself once the prompt has
// gone, rather than closing the prompt in its place, which left the lesson open for good.
class BoosterLessonUnderAPrompt : public testing::TestWithParam<int> {};

TEST_P(BoosterLessonUnderAPrompt, EndsOnceThePromptHasClosed) {
  constexpr char kRatingPromptKey = 'r';
  Driver game(lesson(6));
  waitForLesson(game);
  game.tap("Step/btn");
  game.wait(0.25f);
  game.tick(GetParam());
  input::queue::key(kRatingPromptKey, true);
  game.pressScreen(game.centreOf("Step2/Shade/ClickArea"));
  input::queue::key(kRatingPromptKey, false);
  game.release();
  game.wait(1);  // long past the lesson's next look; the prompt's buttons grow in
  ASSERT_THAT(game.panels(), testing::ElementsAre("MainMenuPanel", "LeadPanel", "AutoRatePanel"))
      << "the prompt did not open over the lesson, or the lesson closed it";
  game.tap("AutoRatePanel/BG/Notnow");
  EXPECT_TRUE(game.waitUntil([] { return !leadOpen(); }, 1)) << "the lesson stays";
  EXPECT_EQ(game.panels(), std::vector<std::string>{"MainMenuPanel"});
  EXPECT_EQ(BoostMaskContral::GetBoostMaskContral()->GetBoostType(), BoostType::ColorBallBoost);
}

INSTANTIATE_TEST_SUITE_P(OnEachTickBetweenTwoLooks, BoosterLessonUnderAPrompt,
    testing::Range(0, int(LeadPanel::kStepPollSeconds* kTicksPerSecond + 0.5f)));

TEST(BoosterLesson, TheFireBubbleIsFree) { useTaughtBubble(15, BoostType::FireBallBoost); }

// The buttons stand on the bottom edge of every screen; the ring that points at one stands on it.
void ringOnTheTallScreen(int level, std::string_view button) {
  DriverOptions options = lesson(level);
  options.game.size = {720, 1600};
  Driver game(options);
  waitForLesson(game);
  game.tap("Step/btn");
  game.wait(0.25f);
  EXPECT_LT(glm::distance(game.centreOf("Step2/Shade/Ring"), game.centreOf(button)), 2.0f);
}

TEST(BoosterLesson, TheRingStandsOnTheRainbowOnTheTallScreen) { ringOnTheTallScreen(6, "ColorBallBoost"); }
TEST(BoosterLesson, TheRingStandsOnTheFiveMovesOnTheTallScreen) { ringOnTheTallScreen(8, "5BallsBoost"); }
TEST(BoosterLesson, TheRingStandsOnTheFireOnTheTallScreen) { ringOnTheTallScreen(15, "FireBallBoost"); }

TEST(BoosterLesson, FiveMovesAreGivenThriceAndSpentOnce) {
  Driver game(lesson(8));
  waitForLesson(game);
  EXPECT_EQ(InitScript::Instance->FiveBallsBoost(), 3);
  acceptTheBooster(game);
  EXPECT_EQ(InitScript::Instance->FiveBallsBoost(), 2);
  EXPECT_TRUE(game.waitUntil([] { return LevelData::LimitAmount() >= 35; }, 4));
}

void showTipCard(int level, const std::string& picture) {
  Driver game(lesson(level));
  waitForLesson(game);
  EXPECT_EQ(game.find("Step1/img_tip")->get<Image>()->picture->name(), picture);
  EXPECT_FALSE(game.shown("Step1/img_tip/img_text"));
  EXPECT_TRUE(game.shown("Step1/img_tip/Text"));
  game.tap("Step1/btn");
  EXPECT_TRUE(game.waitUntil([] { return !leadOpen(); }, 0.25f));
}

TEST(TipCard, ShowsTheClearAllGoal) { showTipCard(4, "goal_clear"); }
TEST(TipCard, TheCakeLevelShowsItsOwnPicturesOnTheSameCard) { showTipCard(10, "goal_collect"); }

// The tap that the lesson asks for does what it says: the waiting bubble comes into the launcher.
TEST(SwapLesson, EndsAtOneTapThatSwapsTheBubbles) {
  Driver game(lesson(2));
  waitForLesson(game);
  const std::string launcher = play::launcherBubble()->tag();
  const std::string waiting = play::nextBubble()->tag();
  ASSERT_NE(launcher, waiting);
  game.tap("Step/Point");
  EXPECT_TRUE(game.waitUntil([] { return !leadOpen(); }, 0.25f));
  game.wait(0.5f);
  EXPECT_EQ(play::launcherBubble()->tag(), waiting);
  EXPECT_EQ(play::nextBubble()->tag(), launcher);
}

// The first level's script can be added to another lesson: its window, the swipe and the end.
TEST(FirstLesson, ItsScriptAddsItsThreeStepsToAnotherLesson) {
  Driver game(lesson(2));
  waitForLesson(game);
  LeadPanel& panel = *game.find("UIManage/LeadPanel(Clone)")->get<LeadPanel>();
  ASSERT_EQ(panel.StepCount(), 2);
  panel.Level1LeadLogic();
  EXPECT_EQ(panel.StepCount(), 5);
}

// The objects of the cake's tree on that layer, and how many there are in all.
std::pair<int, int> cakePartsOn(const Object& cake, int onLayer) {
  const auto parts = cake.getAllInTree<Object>();
  return {int(std::ranges::count(parts, onLayer, [](const Ref<Object>& part) { return part->layer(); })),
      int(parts.size())};
}

// On the tall screen the field lies higher than on the short one: the ring must still find the cake.
TEST(WheelLesson, LetsTheCakeShineThroughInItsRingUntilItEnds) {
  DriverOptions options = lesson(7);
  options.game.size = {720, 1600};
  Driver game(options);
  waitForLesson(game);
  const auto& bubbles = findObject("-Meshes/-Ball")->children();
  const auto cake =
      std::ranges::find(bubbles, std::string("centerball"), [](const Ref<Object>& bubble) { return bubble->tag(); });
  ASSERT_NE(cake, bubbles.end());
  const auto [lifted, parts] = cakePartsOn(**cake, layer::kTutorial);
  EXPECT_EQ(lifted, parts);
  const Vec2 cakeOnScreen = findObject<Camera>(cameras::kWorld)->worldToScreen((*cake)->position());
  EXPECT_LT(glm::distance(game.centreOf("Lead7Windows/Centre"), cakeOnScreen), 2.0f);

  game.tap("Lead7Windows");
  ASSERT_TRUE(game.waitUntil([] { return !leadOpen(); }, 0.25f));
  EXPECT_EQ(cakePartsOn(**cake, layer::kBall).first, parts);
}

TEST(WheelLesson, EndsWhenThePointerLiftsAnywhere) {
  Driver game(lesson(7));
  waitForLesson(game);
  game.tap("Lead7Windows");
  EXPECT_TRUE(game.waitUntil([] { return !leadOpen(); }, 0.25f));
}

}  // namespace
