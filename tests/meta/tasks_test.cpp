/*
 * Drives the task panel in the running game: a test opens the map at a chosen level, taps the
 * entry button and compares labels, buttons and counters with what the line task and the daily
 * task should show. Much of the state lives in prefs, so tests that need a particular task or
 * count store it before openMap and let the panel read it. Waits are part of the checks, because
 * rewards, closing and midnight each take effect at a certain moment. The last two tests do
 * without the map: one calls the daily task's record directly, the other opens the panel over a
 * running level.
 */
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "meta/on_the_map.h"
#include "meta/task_data_manager.h"
#include "meta/task_state.h"
#include "meta/task_system.h"
#include "progress/game_data.h"
#include "shell/loading_panel.h"
#include "shell/ui_manager.h"

namespace {

using testing::ElementsAre;

class Tasks : public OnTheMap {
 protected:
  Tasks() {
    // The guided introduction has been seen.
    for (const char* key : {"ShowTaskLead", "isshowCliamTaskLead_Claim", "isshowCliamTaskLead_Play"}) {
      // Stored as the text "true", and already in place when a test body calls openMap, since the
      // fixture is built first.
      prefs::setString(key, "true");
    }
  }
};

TEST_F(Tasks, AreHiddenBeforeLevelSixAndAppearWhenTheMenuReturnsAfterIt) {
  openMap(5);
  EXPECT_FALSE(game.shown("TaskSystemEnter"));

  // Back from a level won, through the loading panel.
  MGameDataInfo::SetStarForLvel(5, 1);
  // The destination is chosen before the push. The wait after it needs both the map scene and a
  // single remaining panel, so the delays below are counted from the moment the menu stands alone.
  loadingPanel::NextLoadType = loadingPanel::LoadpanelType::map;
  UIManager::Instance().PushPanel(UIPanelType::loadingPanel);
  ASSERT_TRUE(game.waitUntil([this] { return game.panels().size() == 1 && game.scene() == "map"; }, 10));
  game.wait(0.4f);
  // The button comes with a delay: still hidden after 0.4 s, in sight by 0.6 s.
  EXPECT_FALSE(game.shown("TaskSystemEnter"));
  game.wait(0.2f);
  EXPECT_TRUE(game.shown("TaskSystemEnter"));
  EXPECT_TRUE(game.shown("TaskSystemEnter/Tip"));
}

TEST_F(Tasks, ALineTaskPaysOnceAndMovesOn) {
  openMap(6);
  EXPECT_TRUE(game.shown("TaskSystemEnter/Tip"));
  tapAndWait("TaskSystemEnter");
  const Ref<TaskSystem> panel = game.find("TaskSystemPanel")->get<TaskSystem>();
  EXPECT_EQ(TaskSystem::GetInstance(), panel) << "the view made last";
  EXPECT_TRUE(panel->GetLineCanClaim());
  // Nothing waits between this tap and the next three checks, so the claim state, the lives and
  // the label must have changed by the time the tap returns, ahead of the reward view that is read
  // half a second later.
  game.tap("LineTask/mButton_Clain");
  EXPECT_FALSE(panel->GetLineCanClaim()) << "the next task wants level 10";
  EXPECT_EQ(lives(), 10);
  EXPECT_EQ(game.text("LineTask/SliderText"), "5-10");

  game.wait(0.5f);
  EXPECT_EQ(game.text("TaskSystemPanel/GetRewardPanlel/Amount"), "x5") << "the lives it paid";
  tapAndWait("TaskSystemPanel/GetRewardPanlel", 2.6f);
  EXPECT_TRUE(game.shown("TaskSystemPanel/GetRewardPanlel"));
  game.wait(0.15f);
  // The closed view stays in the scene and is merely inactive, so it can still be found here.
  EXPECT_FALSE(game.find("TaskSystemPanel/GetRewardPanlel")->active());
  EXPECT_THAT(sent("/sign/record", "get_level"), ElementsAre("5"));

  tapAndWait("LineTask/mButton_Play", 2);
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel", "GameStarPanel"));
}

// Levels won past an unclaimed goal still read as that goal met, with its reward waiting.
TEST_F(Tasks, ALineGoalPassedBeforeItsClaimReadsAsMet) {
  openMap(8);
  tapAndWait("TaskSystemEnter");
  // Seven levels are won at level 8, but the count is capped at the goal: 5-5, not 7-5.
  EXPECT_EQ(game.text("LineTask/SliderText"), "5-5");
  EXPECT_TRUE(game.shown("LineTask/mButton_Clain"));
  EXPECT_FALSE(game.shown("LineTask/mButton_Play"));
}

TEST_F(Tasks, ALateServerRecordSkipsWhatWasClaimedElsewhere) {
  // The account has claimed the goal of level 50 elsewhere. The next goal is 55, and at level 53
  // the 52 levels won fall short of it, so nothing is paid, the lives stay at 5 and the tip is
  // off.
  game.server().script("/sign/get_record", {R"({"code":200,"result":{"id":1,"get_start":0,"get_level":50}})"});
  http::delayReplies("/sign/get_record", 2);
  openMap(53);
  // The wait outlasts the reply's delay of 2 s, so the label is read after the record has come in.
  tapAndWait("TaskSystemEnter", 2.5f);
  EXPECT_EQ(game.text("LineTask/SliderText"), "52-55");
  EXPECT_EQ(game.find("TaskSystemPanel")->get<TaskSystem>()->GetHadReward_Line(), 50);
  EXPECT_EQ(lives(), 5);
  EXPECT_FALSE(game.find("TaskSystemEnter/Tip")->active());
}

TEST_F(Tasks, AFinishedChainLeavesTheDailyTaskAtTheTop) {
  // 122 is the last id of the chain. Stored as claimed, it moves on to 123, for which no line task
  // is shown, and the daily task takes over the vacant position.
  prefs::setInt("LineTaskID", 122);
  prefs::setString("LineTask_122", "true");
  openMap(30);
  tapAndWait("TaskSystemEnter", 1);
  EXPECT_FALSE(game.shown("TaskSystemPanel/Panel/LineTask"));
  EXPECT_TRUE(game.shown("TaskSystemPanel/Panel/DayTask"));
  EXPECT_EQ(game.find("TaskSystemPanel/Panel/DayTask")->localPosition(),
      game.find("TaskSystemPanel/Panel/LineTask")->localPosition());
  EXPECT_EQ(prefs::getInt("LineTaskID"), 123);
}

TEST_F(Tasks, TheDailyTaskPaysOnceAndIsRenewedAtMidnight) {
  // Half a minute before midnight: the claim and the reopening must fit into those 30 seconds, so
  // that the countdown shows no hours or minutes, and the 25 s wait further down then crosses into
  // the new day.
  wallClock::set(*DateTime::parse("2026-03-10T23:59:30"));
  prefs::setInt("GameTypeCollect:violetball", 130);
  openMap(6);
  const int before = coins();
  tapAndWait("TaskSystemEnter");
  // 130 were collected, but the label stops at the target of 100.
  EXPECT_EQ(game.text("DayTask/SliderText"), "100-100");
  tapAndWait("DayTask/mButton_Clain", 3.5f);
  tapAndWait("CloseButton");
  tapAndWait("TaskSystemEnter");
  EXPECT_FALSE(game.shown("DayTask/mButton_Clain"));
  EXPECT_THAT(game.text("Complete/CountTime"), testing::StartsWith("00=00="));
  EXPECT_EQ(coins(), before + 20);

  game.wait(25);
  EXPECT_FALSE(game.shown("DayTask/Complete"));
  // Only the count is compared, since the new day's task may have another target.
  EXPECT_THAT(game.text("DayTask/SliderText"), testing::StartsWith("0-"));
}

TEST_F(Tasks, AClaimedDayDoesNotCoverTheNextDaysTask) {
  prefs::setInt("GameTypeCollect:violetball", 100);
  openMap(6);
  tapAndWait("TaskSystemEnter");
  tapAndWait("DayTask/mButton_Clain", 3.5f);
  tapAndWait("CloseButton");

  // The game was away until the next afternoon.
  wallClock::shift(24 * 3600);
  // Here the panel was closed when the date changed, so opening it has to notice the new day, not
  // a countdown running out in view.
  tapAndWait("TaskSystemEnter");
  EXPECT_FALSE(game.shown("DayTask/Complete"));
  EXPECT_TRUE(game.shown("DayTask/mButton_Play"));
  EXPECT_EQ(prefs::getString("Day_HadClickClaim"), "false");
}

TEST_F(Tasks, TheBackKeyDuringTheExitLeavesTheMenu) {
  openMap(6);
  tapAndWait("TaskSystemEnter");
  game.tap("CloseButton");
  // No wait after the close button: the key arrives while the panel is still leaving, and must not
  // act on the menu below.
  game.key(kBackKey);
  game.wait(1);
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel"));
}

TEST_F(Tasks, TheSectionsPopInAndTheDevelopersResetStartsTheTasksOver) {
  openMap(8);
  tapAndWait("TaskSystemEnter");
  game.tap("LineTask/mButton_Clain");
  tapAndWait("TaskSystemPanel/GetRewardPanlel", 3);
  ASSERT_EQ(taskState::GetLineTaskID(), 102);

  const Ref<TaskSystem> panel = game.find("TaskSystemPanel")->get<TaskSystem>();
  const Ref<Object> line = game.find("TaskSystemPanel/Panel/LineTask");
  // Plays the entrance again on the open panel. The scale starts below half, overshoots past 1.05
  // after about 0.24 s and rests at exactly 1 some 0.2 s later.
  panel->startRoutine(panel->popIn());
  game.tick();
  EXPECT_LT(line->scale().x, 0.5f);
  game.wait(0.24f);
  EXPECT_GT(line->scale().x, 1.05f);
  game.wait(0.2f);
  EXPECT_FLOAT_EQ(line->scale().x, 1);
  EXPECT_FLOAT_EQ(game.find("TaskSystemPanel/Panel/DayTask")->scale().x, 1);

  // Both keys are planted so that the reset has something to erase and something to spare.
  prefs::setInt("LastDayTaskID", 205);
  prefs::setString("LineTask_104", "true");
  taskState::DeleteTaskData();
  for (const char* key :
      {"LineTaskID", "LineTask_101", "DayTaskID", "DayTaskTime", "LastDayTaskID", "Day_HadClickClaim"}) {
    EXPECT_FALSE(prefs::has(key)) << key;
  }
  EXPECT_TRUE(prefs::has("LineTask_104")) << "only the first three line tasks are forgotten";
  // With its key gone, the id reads as 101, the start of the chain.
  EXPECT_EQ(taskState::GetLineTaskID(), 101);
  EXPECT_FALSE(taskState::GetLineTaskIDStatue(101));
}

TEST_F(Tasks, AClosingPanelCanBeMadeToTakeTapsAgain) {
  openMap(6);
  tapAndWait("TaskSystemEnter");
  const Ref<TaskSystem> panel = game.find("TaskSystemPanel")->get<TaskSystem>();
  const Ref<Group> group = panel->GetCanvasGroup();
  const Ref<Group> card = game.find("TaskSystemPanel/Panel")->get<Group>();
  game.tap("CloseButton");
  ASSERT_FALSE(group->interactable);
  // Cleared by hand, so that its return to true shows that interactiveAgain reaches the card's own
  // group as well as the panel's.
  card->interactable = false;

  panel->interactiveAgain();
  EXPECT_TRUE(group->interactable);
  EXPECT_TRUE(group->blocksInput);
  EXPECT_TRUE(card->interactable);
}

TEST_F(Tasks, ABarsLabelFollowsItsFillButStaysOnTheBar) {
  openMap(6);
  tapAndWait("TaskSystemEnter");
  const Ref<Slider> bar = game.find("TaskSystemPanel/Panel/DayTask/Slider")->get<Slider>();
  const Object& track = bar->object();
  const float left = track.localPosition().x - track.size().x / 2;
  constexpr float kLabel = 100;
  const struct {
    float value, x;  // x from the bar's left end
  } cases[] = {{0, kLabel / 2}, {0.1f, kLabel / 2}, {0.5f, 156}, {0.75f, 234}, {1, 312 - kLabel / 2}};
  for (const auto& each : cases) {
    // The bar is 312 wide. At 0.5 the label's centre is at 156, but 0.1 would put it at 31.2 and
    // is held at 50, half the label, while 1 is held at 262.
    bar->value(each.value);
    const Vec2 place = TaskSystem::SliderTextPosition(*bar, kLabel);
    EXPECT_FLOAT_EQ(place.x - left, each.x) << each.value;
    EXPECT_FLOAT_EQ(place.y, track.localPosition().y) << each.value;
  }
  EXPECT_FLOAT_EQ(TaskSystem::SliderTextPosition(*bar, 1000).x, track.localPosition().x) << "wider than the bar";
  EXPECT_EQ(TaskSystem::GetMaxLevel(), 110) << "the line tasks end there";
}

TEST_F(Tasks, EachKindOfTheDailyTaskGetsItsMarkerInPlaceOfTheOldOne) {
  using Kind = TaskSystem::CollectKind;
  openMap(6);
  const Ref<Object> icon = Object::create("type");
  icon->add<Image>();
  const struct {
    Kind kind;
    const char* child;  // nullptr: the icon alone shows the kind
  } cases[] = {{Kind::bomb, "Bomb"}, {Kind::lightning, "lightning"}, {Kind::blue, "chi"}, {Kind::stone, nullptr},
      {Kind::soap, nullptr}};
  for (const auto& each : cases) {
    // One icon serves all the cases, so each call meets what the previous one left: blue must
    // replace the lightning marker, and stone must remove blue's without adding another.
    TaskSystem::SettingBallChi_Static(each.kind, icon);
    game.tick();
    ASSERT_EQ(icon->childCount(), each.child ? 1 : 0) << int(each.kind);
    if (!each.child) continue;
    EXPECT_EQ(icon->children()[0]->name(), each.child);
    const float scale = each.kind == Kind::blue ? 1 : 1.872f;
    EXPECT_FLOAT_EQ(icon->children()[0]->scale().x, scale);
  }
}

TEST(TaskRecord, ReadsKindTargetAndDoneAndCountsOnlyItsKind) {
  using Kind = TaskDataManager::CollectKind;
  TaskDataManager& record = TaskDataManager::Instance();
  const struct {
    const char* stored;
    std::optional<Kind> kind;
    int target, done;
  } cases[] = {
      {"4_50_12", Kind::violet, 50, 12},
      {"", std::nullopt, 0, 0},
      {"4_50", std::nullopt, 0, 0},
      {"4_x_12", std::nullopt, 0, 0},
      {"99_50_12", std::nullopt, 0, 0},
  };
  // The record is shared, so the valid first row leaves violet, 50 and 12 in it, and the empty
  // text after it has to clear all three.
  for (const auto& each : cases) {
    prefs::setString("DayTasdData", each.stored);
    record.ReadDayTask();
    EXPECT_EQ(record.DayTaskKind, each.kind) << each.stored;
    EXPECT_EQ(std::pair(record.DayTaskTarget, record.DayTaskDone), std::pair(each.target, each.done)) << each.stored;
  }

  prefs::setString("DayTasdData", "4_50_12");
  record.ReadDayTask();
  record.Collect(Kind::violet);
  record.Collect(Kind::red);
  EXPECT_EQ(record.DayTaskDone, 13);
  prefs::erase("DayTasdData");
  record.ReadDayTask();
  record.Collect(Kind::blue);
  EXPECT_EQ(record.DayTaskDone, 0) << "without a task nothing counts";
}

TEST(TasksInALevel, PlayClosesThePanelAndLeavesTheLevelRunning) {
  for (const char* key : {"ShowTaskLead", "isshowCliamTaskLead_Claim", "isshowCliamTaskLead_Play"}) {
    prefs::setString(key, "true");
  }
  // The Tasks fixture is not used here, so the introduction flags are stored above, before this
  // game starts.
  Driver game({.level = 12});
  waitUntilReady(game);
  UIManager::Instance().PushPanel(UIPanelType::TaskSystemPanel);
  game.wait(2);
  game.tap("DayTask/mButton_Play");
  game.wait(1);
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel"));
  EXPECT_EQ(game.scene(), "game");
}

}  // namespace
