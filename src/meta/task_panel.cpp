// The task panel's display and buttons.

#include "aiming/finger_tips.h"
#include "board/game_constants.h"
#include "board/level_data.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "meta/daily_data.h"
#include "meta/panel_tools.h"
#include "meta/stored_time.h"
#include "meta/task_state.h"
#include "meta/task_system.h"
#include "online/server_client.h"
#include "shell/function_manager.h"
#include "shell/levels_map.h"
#include "shell/map_camera.h"
#include "shell/switches.h"

namespace {

constexpr const char* kEntranceClip = "TaskSystemAni";
constexpr float kExitSeconds = 0.5f;
constexpr float kSectionFadeSeconds = 0.6f;
constexpr float kLevelOpensAfter = 1;

// Serves both sections, so the two must keep the same child names. A timed reward of 30 reads
// "00:30"; an untimed one shows its count instead.
void showGoal(const Object& section, int target, const RewardAttribute& reward) {
  section.at<Text>("Task_schedule/taskTarget/target")->text = std::to_string(target);

  const Ref<Object> box = section.at("RewardAre/Reward");
  box->get<Image>()->picture = itemIcon(reward.Type);
  box->at("Text")->active(reward.timed());
  box->at("Image")->active(!reward.timed());
  box->at<Text>("Text")->text = fmt::format("00:{}", reward.Time);
  box->at<Text>("Image/Text")->text = std::to_string(reward.Number);
}

void showProgress(const Object& section, int done, int target) {
  // The division needs a target other than zero. 3 of 12 gives 0.25.
  section.at<Slider>("Slider")->value(float(done) / float(target));
  // A goal passed before its reward is claimed reads as met, never as more than met.
  section.at<Text>("SliderText")->text = fmt::format("{}-{}", std::min(done, target), target);
  // The two conditions are opposites, so one button of the pair always takes the other's place.
  section.at("mButton_Clain")->active(done >= target);
  section.at("mButton_Play")->active(done < target);
}

// Nothing in here remembers a payment, so callers must record the claim themselves.
void payOut(const RewardAttribute& reward, Ref<Object> panel) {
  mFunctionManager::Instance().PlayRewardAnimation(itemIcon(reward.Type), panel, amountText(reward));
  mGameDate::DailyData::RewardLogic(reward);
}

}  // namespace

void TaskSystem::OnEnter() {
  // Cancels a pending exit and starts the entrance clip. The sections then stay invisible until
  // delayedStart has waited for the server's record and shows them.
  OnResume();
  object().toFront();
  showSections(false);
  mUGUIContranl::MapMove = false;
  delayedStart();
}

void TaskSystem::OnResume() {
  BasePanel::OnResume();
  // An exit still waiting from leave() would otherwise close the panel just after it came back.
  pendingExit_.stop();
  playClip(object(), kEntranceClip);
}

void TaskSystem::OnExit() {
  BasePanel::OnExit();
  pendingExit_.stop();
  // However the panel closes, the back key too, its guide goes with it and the map is free again.
  FingerTipManger::Instance().BanTaskSystemLead();
  // Has every view work out its state again, so the menu's entry catches up with what was claimed
  // here.
  TaskMonitoringSystem::Notif();
}

void TaskSystem::showSections(bool shown) {
  for (const Ref<Object>& section : {mLineTask, mDayTask}) {
    const Ref<Group> group = section->getOrAdd<Group>();
    group->interactable = shown;
    // A fade still running would go on writing the opacity that is reset on the next line.
    tween::stopAll(*group);
    group->opacity = 0;
    if (shown) tween::fade(group, 1, kSectionFadeSeconds);
  }
}

void TaskSystem::showLineTask(int completedLevels) {
  logInfo("当前解锁的关卡:{}", completedLevels);
  Out_GetLevelNumber = completedLevels;
  showGoal(*mLineTask, LineTaskTarget, lineReward_);
  showProgress(*mLineTask, completedLevels, LineTaskTarget);
  // A refresh through Monitoring can reach the panel while something else covers it; the finger
  // guide must not appear then.
  if (!isOnTop(*this)) return;

  using Step = FingerTipManger::ShowTakSystemLead;
  const bool claimable = completedLevels >= LineTaskTarget;
  FingerTipManger::Instance().ShowTaskSystem_Lead(claimable ? Step::Claim : Step::Play, claimable ? 1 : 2);
}

void TaskSystem::showChainFinished() {
  // The entry never looks up the sections, so both references are empty there.
  if (IsUIEnterClick) return;
  mLineTask->active(false);
  mDayTask->localPosition(mLineTask->localPosition());
  object().at("Panel/AllDone")->active(true);
}

void TaskSystem::showDayTask(const std::string& title) {
  if (!title.empty()) mDayTask->at<Text>("TitleBG/taskName")->text = title;
  const Ref<Image> kind = mDayTask->at<Image>("Task_schedule/taskTarget/type");
  kind->picture = Out_CollectTypeSprite;
  // Replaces the children of the picture, so setting up a new day leaves no bubble of the previous
  // kind behind.
  SettingBallChi_Static(Out_CollectType, kind->object());
  showGoal(*mDayTask, Daytask_collectNumber, dayReward_);
  showDayClaimed();
}

void TaskSystem::showDayProgress(int collected) {
  // Capped before the call, so the slider gets at most 1: 42 collected of 30 shows as 30 of 30.
  showProgress(*mDayTask, std::min(collected, Daytask_collectNumber), Daytask_collectNumber);
  // Must follow showProgress, which shows the claim button for any goal that is met, claimed or
  // not.
  if (taskState::GethadClickClaim()) mDayTask->at("mButton_Clain")->active(false);
}

void TaskSystem::showDayClaimed() {
  const bool claimed = taskState::GethadClickClaim();
  mDayTask->at("Complete")->active(claimed);
  // This runs at each set-up and after a claim; without the stop, two countdowns would write to
  // the same label.
  countdown_.stop();
  // A test build counts down from the start, claimed or not.
  if (claimed || GameConfiguration::Version_Debug) countdown_ = startRoutine(countDown(taskState::secondsLeftInDay()));
}

Routine TaskSystem::countDown(int secondsLeft) {
  const Ref<Text> label = mDayTask->at<Text>("Complete/CountTime");
  const auto show = [&] {
    // 3725 seconds read "01=02=05": one whole hour, and the remaining 125 seconds split by
    // clockText.
    label->text = fmt::format("{:02}={}", secondsLeft / kSecondsPerHour, clockText(secondsLeft % kSecondsPerHour, '='));
  };
  show();
  // Waits at least one second even when started at zero, so setting up the day again cannot turn
  // into a loop without a pause.
  do {
    co_await seconds(1);
    secondsLeft = std::max(secondsLeft - 1, 0);
    show();
  } while (secondsLeft > 0);

  requestRecord();
  // Asks for today's task, which draws a new one if the day has turned, and lets showDayClaimed
  // decide whether another countdown is due.
  setUpDayTask();
}

Routine TaskSystem::popIn() {
  constexpr float kOvershoot = 1.1f;
  constexpr float kGrowSeconds = 0.25f;
  constexpr float kHoldSeconds = 0.25f;
  constexpr float kSettleSeconds = 0.1f;
  for (const Ref<Object>& section : {mLineTask, mDayTask}) {
    section->scale(0);
    tween::scale(section, kOvershoot, kGrowSeconds);
  }
  // As long as the growth, so the shrink from 1.1 back to 1 begins when the first tween ends.
  co_await seconds(kHoldSeconds);
  for (const Ref<Object>& section : {mLineTask, mDayTask}) tween::scale(section, 1, kSettleSeconds);
  wireButtons();
}

void TaskSystem::interactiveAgain() {
  acceptInput(true);
  object().at<Group>("Panel")->interactable = true;
}

Vec2 TaskSystem::SliderTextPosition(const Slider& slider, float labelWidth) {
  const Object& bar = slider.object();
  const Rect track = bar.rect();
  // A slider with an empty range counts as unfilled, which avoids dividing by zero.
  const float share = slider.max > slider.min ? (slider.value() - slider.min) / (slider.max - slider.min) : 0;
  // On a track from -100 to 100, a label 40 wide keeps its centre between -80 and 80, so a full
  // bar puts it at 80. A label wider than the track gets half the track as inset: both limits then
  // meet in the middle and the clamp stays valid.
  const float inset = std::min(labelWidth, track.size().x) / 2;
  const float x = std::clamp(track.min.x + track.size().x * share, track.min.x + inset, track.max.x - inset);
  return bar.localPosition() + Vec2{x, track.centre().y};
}

int TaskSystem::GetMaxLevel() { return LevelManage::Instance().GameMaxLevel; }

void TaskSystem::wireButtons() {
  // Each button dismisses the finger guide before it acts, whichever step the guide was pointing
  // at.
  const auto wire = [](Ref<Object> button, Action action) {
    onClick(button, [action] {
      FingerTipManger::Instance().BanTaskSystemLead();
      action();
    });
  };
  wire(object().at("Panel/CloseButton"), [this] { leave(false); });
  wire(mLineTask->at("mButton_Play"), [this] { leave(true); });
  wire(mDayTask->at("mButton_Play"), [this] { leave(true); });
  wire(mLineTask->at("mButton_Clain"), [this] { claimLineTask(); });
  wire(mDayTask->at("mButton_Clain"), [this] { claimDayTask(); });
}

void TaskSystem::claimLineTask() {
  MapCamera::isBanMove(true);
  payOut(lineReward_, object());
  lineReward_.Number = 0;
  LineCanClaim(false);

  mServer& server = mServer::Instance();
  // Sent before advanceLineTask replaces LineTaskTarget with the next goal. The server is told the
  // level of the task, not its ID.
  server.SetTaskSystem_level(server.GetUserID(), std::to_string(LineTaskTarget));
  // The mark has to be set before advanceLineTask runs, since that is what makes it pass over this
  // task and load the next.
  taskState::SetLineTaskIDStatue(taskState::GetLineTaskID());
  advanceLineTask();
}

void TaskSystem::claimDayTask() {
  // Recorded before the check below, so the press counts even when there is nothing to claim. From
  // the next draw on, the newcomers' fixed task no longer applies.
  if (!taskState::IsGetDayTaskFristID()) taskState::IsGetDayTaskFristID(true);
  MapCamera::isBanMove(true);
  if (!DayCanClaim || taskState::GethadClickClaim()) return;

  // Set before paying, so a second press stops at the check above, and updateDayTask then finds
  // the task no longer claimable.
  taskState::GethadClickClaim(true);
  payOut(dayReward_, object());
  updateDayTask();
  showDayClaimed();
  LineCanClaim(false);
}

void TaskSystem::leave(bool toPlay) {
  // Further presses during the exit clip are ignored; the first one decides whether a level opens.
  if (pendingExit_.running()) return;
  if (VersionUpdateSwitch::SolveTaskSystem_bug1) GetCanvasGroup()->interactable = false;
  rewindClip(object(), kEntranceClip);
  pendingExit_ = after(kExitSeconds, [this, toPlay] {
    // Another panel may have opened during the half second, and closing must not hit that one.
    if (!isOnTop(*this)) return;
    mUGUIContranl::MapMove = true;
    closePanel(*this);
    // Inside a level, where the main menu can open the tasks too, the player is playing already.
    if (toPlay && scenes::activeName() == "map") LevelsMap::GetMLevelsMap()->SkipOpenMaxLevel(kLevelOpensAfter);
  });
}
