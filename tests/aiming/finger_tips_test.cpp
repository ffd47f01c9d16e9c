#include "aiming/finger_tips.h"
#include "board/game_switches.h"
#include "engine/animation/clip_player.h"
#include "engine/build/pieces.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "progress/game_data.h"
#include "progress/journey.h"
#include "shell/map_camera.h"
#include "shell/map_player.h"
#include "shell/switches.h"
#include "shell/ui_manager.h"

namespace {

constexpr const char* kSpeech = "PeopleBG/people/TextShow/Text";
constexpr float kWinBannerAndPopIn = 3;

struct FingerCase {
  int level;
  bool pointed;
};

class LevelPanelFinger : public testing::TestWithParam<FingerCase> {};

// Where the finger's tip is, against where it should be: at the button, or that many world units to its right.
void expectFingerAt(Journey& game, std::string_view button, float unitsRight) {
  ASSERT_TRUE(game.shown("FingerTip")) << button;
  const Vec2 expected = game.find(button)->position() + Vec2{unitsRight, 0};
  EXPECT_NEAR(glm::distance(game.find("FingerTip")->position(), expected), 0, 0.01f) << button;
}

// Level 11 and later show none.
void expectFingerOnLevelPanel(Journey& game, bool pointed, std::string_view button, float unitsRight) {
  if (pointed) return expectFingerAt(game, button, unitsRight);
  EXPECT_FALSE(game.shown("FingerTip")) << button;
}

TEST_P(LevelPanelFinger, PointsAtTheMainButtonOfEachLevelPanelUpToLevelTen) {
  const auto [level, pointed] = GetParam();
  Journey game(level);
  game.openMap();
  game.choose();
  expectFingerOnLevelPanel(game, pointed, "GameStarPanel/Panel/Main/Btn", 1);
  game.tap("Panel/Main/Btn");
  EXPECT_FALSE(game.shown("FingerTip"));

  game.awaitLevel();
  game.lose();
  expectFingerOnLevelPanel(game, pointed, "GameFaildPanel/Panel/Main/RePlayBtn", 0);
  game.tap("GameFaildPanel/Panel/Main/RePlayBtn");
  game.awaitLevel();

  // The older lost panel has only its plain replay button.
  VersionUpdateSwitch::OptimaizeFaildPanel = false;
  game.lose();
  VersionUpdateSwitch::OptimaizeFaildPanel = true;
  expectFingerOnLevelPanel(game, pointed, "GameFaildPanel/Panel/Main/ReplayBtn", 1);
  game.tap("GameFaildPanel/Panel/Main/ReplayBtn");
  game.awaitLevel();

  game.win(15000);
  game.wait(kWinBannerAndPopIn);
  expectFingerOnLevelPanel(game, pointed, "GameCountPanel/Panel/Main/NextBtn", 1);
  EXPECT_EQ(game.scene(), "game");
}

INSTANTIATE_TEST_SUITE_P(FirstLevels, LevelPanelFinger, testing::Values(FingerCase{10, true}, FingerCase{11, false}));

// The rating prompt can open over the won panel before the panel has finished opening: no finger, and the panel
// still opens whole.
TEST(LevelPanelFinger, StaysAwayFromAnotherPanelOnTop) {
  Journey game(5);
  game.start();
  game.win(15000);
  UIManager::Instance().PushPanel(UIPanelType::AutoRatePanel);
  game.wait(kWinBannerAndPopIn);
  EXPECT_FALSE(game.shown("FingerTip"));
  EXPECT_TRUE(game.find("GameCountPanel/Confetti")->active());
}

// Through the first win of level 5 and back to the map.
void winLevelFive(Journey& game) {
  game.start();
  game.win(15000);
  game.wait(kWinBannerAndPopIn);
  game.tap("Panel/Main/NextBtn");
  ASSERT_TRUE(game.waitUntil([&game] { return game.scene() == "map" && game.panels().size() == 1; }, 10));
  game.wait(1);
}

// An interface object's rectangle on the screen, in pixels.
Rect screenRectOf(const Object& object) {
  const Vec2 pixelsPerUnit = object.worldScale() / UIManager::Instance().CanvasTranfrom()->worldScale();
  const Vec2 pivot = screenPointOf(object);
  return {pivot + object.rect().min * pixelsPerUnit, pivot + object.rect().max * pixelsPerUnit};
}

// The first win of level 5 leads over the map into the task panel.
class TaskGuide : public testing::Test {
 protected:
  TaskGuide() { prefs::erase("ShowTaskLead"); }

  void winLevelFive() { ::winLevelFive(game); }

  bool mapFollowsADrag() {
    const Vec2 before = Camera::main()->object().position();
    game.dragScreen({400, 500}, {400, 800}, 10);
    game.wait(0.5f);
    return Camera::main()->object().position() != before;
  }

  bool guideShown() { return game.shown("FingerTip") || game.shown("PeopleBG"); }

  Journey game{5};
};

TEST_F(TaskGuide, PointsAtTheTaskEntryAndHoldsTheMapStill) {
  winLevelFive();
  EXPECT_EQ(game.text(kSpeech), "Tap the task.\n");
  EXPECT_EQ(prefs::getString("ShowTaskLead"), "true");
  ASSERT_TRUE(game.shown("FingerTip"));
  const Vec2 tip = screenPointOf(*game.find("FingerTip"));
  const Vec2 entry = screenPointOf(*game.find("TaskSystemEnter"));
  EXPECT_LT(glm::distance(tip, entry), 60);
  EXPECT_TRUE(Rect(Vec2{0}, screen::size()).contains(tip));

  EXPECT_TRUE(MapCamera::isBanMove());
  MapCamera::isBanMove(false);  // as a panel that closes over the map does
  EXPECT_TRUE(MapCamera::isBanMove());
  EXPECT_FALSE(mapFollowsADrag());
  game.pressScreen(screenPointOf(*game.find("Level06")));  // through the overlay, as the map sees it
  game.release();
  game.wait(1);
  EXPECT_EQ(game.panels(), std::vector<std::string>{"MainMenuPanel"});
}

class TaskGuideOnScreen : public testing::TestWithParam<Vec2> {};

// The bear speaks from where it hides neither the entry it points at nor the player's next level.
TEST_P(TaskGuideOnScreen, KeepsTheEntryAndTheNextLevelInSight) {
  DriverOptions options;
  options.game.size = GetParam();
  Journey game(5, options);
  prefs::erase("ShowTaskLead");
  winLevelFive(game);
  ASSERT_TRUE(game.shown("PeopleBG"));
  constexpr Vec2 kMarker{100, 100};  // pixels around a level's or the entry's centre
  for (const char* path : {"PeopleBG/people/TextShow", "PeopleBG/people/Bear"}) {
    const Rect speech = screenRectOf(*game.find(path));
    EXPECT_TRUE(
        Rect(Vec2{0}, screen::size()).contains(speech.min) && Rect(Vec2{0}, screen::size()).contains(speech.max))
        << path;
    for (const char* shown : {"Level06", "TaskSystemEnter", "FingerTip"}) {
      EXPECT_FALSE(speech.overlaps(Rect::around(screenPointOf(*game.find(shown)), kMarker))) << path << " " << shown;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothScreens, TaskGuideOnScreen, testing::Values(Vec2{720, 1280}, Vec2{720, 1600}),
    [](const testing::TestParamInfo<Vec2>& info) { return fmt::format("Height{}", int(info.param.y)); });

// The lead-in points at the task entry, which shows only once level 5 is won. With level 5 open but not won, as
// after a win of an earlier level, it would lock the map over a hidden entry.
TEST(TaskGuideBeforeLevelFive, IsDueOnceLevelFiveIsWonAndBeforeLevelSixIs) {
  struct Case {
    int openLevel, starsOfFive, starsOfSix;
    bool due;
  };
  const Driver game;  // for the preferences
  for (const Case& each : {Case{5, 2, 0, true}, Case{5, 0, 0, false}, Case{5, 3, 1, false}, Case{4, 2, 0, false}}) {
    prefs::erase("ShowTaskLead");
    prefs::setInt("OpenLevel", each.openLevel);
    MGameDataInfo::SetStarForLvel(5, each.starsOfFive);
    MGameDataInfo::SetStarForLvel(6, each.starsOfSix);
    EXPECT_EQ(MGameSwitch::UnlockTaskLevel(), each.due) << each.openLevel << " " << each.starsOfFive;
  }
}

TEST_F(TaskGuide, TheTaskPanelShowsTheClaimStepOnceAndTheBackKeyEndsIt) {
  winLevelFive();
  game.tap("TaskSystemEnter");
  game.wait(1.15f);
  EXPECT_EQ(game.text(kSpeech), "Tap the task.\n");
  game.wait(0.2f);
  EXPECT_EQ(game.text(kSpeech), "Claim the reward!\n");
  EXPECT_TRUE(game.shown("PeopleBG"));
  expectFingerAt(game, "TaskSystemPanel/Panel/LineTask/mButton_Play", 0);
  EXPECT_TRUE(game.shown("LineTask/mButton_Clain"));  // above the overlay

  game.back();
  game.wait(1);
  EXPECT_FALSE(guideShown());
  EXPECT_FALSE(MapCamera::isBanMove());
  EXPECT_TRUE(mapFollowsADrag());

  game.tap("TaskSystemEnter");
  game.wait(3);
  EXPECT_FALSE(guideShown());
}

TEST_F(TaskGuide, APanelClosedBeforeItsFirstStepStillFreesTheMap) {
  winLevelFive();
  game.tap("TaskSystemEnter");
  game.tick(2);
  game.back();
  game.wait(2);
  EXPECT_EQ(game.panels(), std::vector<std::string>{"MainMenuPanel"});
  EXPECT_FALSE(guideShown());
  EXPECT_TRUE(mapFollowsADrag());
}

TEST_F(TaskGuide, ThePlayStepFollowsTheClaimAndNeverComesBeforeIt) {
  winLevelFive();
  game.tap("TaskSystemEnter");
  game.wait(1.5f);
  game.tap("LineTask/mButton_Clain");
  EXPECT_FALSE(guideShown());
  game.wait(1.9f);
  EXPECT_FALSE(guideShown());
  game.wait(0.5f);
  EXPECT_EQ(game.text(kSpeech), "Play to get more\nrewards!");
  expectFingerAt(game, "TaskSystemPanel/Panel/LineTask/mButton_Play", 0);

  ASSERT_TRUE(game.waitUntil([this] { return !game.find("TaskSystemPanel/GetRewardPanlel")->active(); }, 5));
  game.tap("LineTask/mButton_Play");
  EXPECT_FALSE(guideShown());
  ASSERT_TRUE(game.awaitTop("GameStarPanel", 5));
  EXPECT_EQ(game.text("GameStarPanel/Panel/Main/Image"), "Level 6");
}

// The older and spare ways in to the same guide, which the game itself no longer takes.
TEST_F(TaskGuide, TheSpareEntriesShowTheGuideAndCleaningTheKeysForgetsIt) {
  winLevelFive();
  game.tap("TaskSystemEnter");
  game.wait(1.5f);
  FingerTipManger& tips = FingerTipManger::Instance();
  tips.BanTaskSystemLead();

  tips.ShowTaskSystemClick(0.5f);
  EXPECT_EQ(prefs::getString("IsShowTaskLead"), "true");
  EXPECT_FALSE(guideShown()) << "not before its delay";
  game.wait(0.6f);
  EXPECT_EQ(game.text(kSpeech), "Claim the reward!\n");
  expectFingerAt(game, "TaskSystemPanel/Panel/LineTask/mButton_Play", 0);
  tips.BanTaskSystemLead();
  tips.ShowTaskSystemClick(0);
  game.wait(0.1f);
  EXPECT_FALSE(guideShown()) << "the older entry shows once";

  tips.ShowTaskOpenTip("Close it here", game.find("CloseButton")->position());
  EXPECT_EQ(game.text(kSpeech), "Close it here");
  expectFingerAt(game, "TaskSystemPanel/Panel/CloseButton", 0);
  const Vec2 aside = game.find("CloseButton")->position() + Vec2{0, -2};
  tips.ShowPeople("Over here", aside);
  EXPECT_EQ(game.text(kSpeech), "Over here");
  EXPECT_LT(glm::distance(game.find("PeopleBG/people")->position(), aside), 0.01f);

  tips.CleanKey();
  for (const char* key : {"ShowTaskLead", "isshowCliamTaskLead_Claim", "isshowCliamTaskLead_Play"}) {
    EXPECT_FALSE(prefs::has(key)) << key;
  }
  EXPECT_EQ(prefs::getString("IsShowTaskLead"), "true") << "the older entry's own key stays";
}

struct QuietCase {
  int reached;
  bool introduced;
};

class TaskPanelWithoutGuide : public testing::TestWithParam<QuietCase> {};

// Before the introduction on the map nothing is shown; after it, a play step waits for the claim step.
TEST_P(TaskPanelWithoutGuide, ShowsNoStep) {
  const auto [reached, introduced] = GetParam();
  Journey game(reached);
  if (!introduced) prefs::erase("ShowTaskLead");
  game.openMap();
  game.wait(1);
  UIManager::Instance().PushPanel(UIPanelType::TaskSystemPanel);
  game.wait(3);
  EXPECT_FALSE(game.shown("FingerTip"));
  EXPECT_FALSE(game.shown("PeopleBG"));
  EXPECT_EQ(prefs::getString("isshowCliamTaskLead_Claim"), "");
  EXPECT_EQ(prefs::getString("isshowCliamTaskLead_Play"), "");
}

INSTANTIATE_TEST_SUITE_P(Steps, TaskPanelWithoutGuide, testing::Values(QuietCase{6, false}, QuietCase{3, true}));

// The entry pulses, checked once a second, for as long as its attention mark shows.
TEST(TaskEntryPulse, FollowsTheMark) {
  Driver game(offline());
  game.boot();
  const Clip zoom = Clip("ZoomAnimation", 1.2f).looping().scale("Icon", {{0, 1}, {0.6f, 1.2f}, {1.2f, 1}});
  const Ref<Object> entry = assemble(
      animated(node("Entry", node("Icon"), node("Tip").inactive()), {Clip("Rest", 0.1f), zoom}, Playback::OnRequest)
          .with<AutoCheckPlayAnimation>());
  const Ref<ClipPlayer> player = entry->get<ClipPlayer>();
  game.wait(1.5f);
  EXPECT_FALSE(player->playing());

  entry->at("Tip")->active(true);
  game.wait(1.05f);
  EXPECT_TRUE(player->playing("ZoomAnimation"));
  entry->at("Tip")->active(false);
  game.wait(1.05f);
  EXPECT_FALSE(player->playing());
}

}  // namespace
