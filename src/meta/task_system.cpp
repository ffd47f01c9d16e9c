// What the task panel and the menu's entry share: keeping up with the two tasks.

#include "meta/task_system.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "meta/panel_tools.h"
#include "meta/task_state.h"
#include "meta/task_table.h"
#include "online/server_client.h"
#include "online/texture_manager.h"
#include "shell/function_manager.h"
#include "shell/levels_map.h"
#include "shell/ui_manager.h"

namespace {

constexpr int kFirstLevelWithTasks = 6;
constexpr float kEntryDelay = 0.5f;
constexpr float kWaitForRecord = 0.25f;

}  // namespace

void TaskMonitoringSystem::AddListen(Ref<TaskSystem> view) { List_task.push_back(view); }

void TaskMonitoringSystem::RemoveListen(Ref<TaskSystem> view) { std::erase(List_task, view); }

void TaskMonitoringSystem::Notif() {
  // Walks the list itself, so Monitoring must not add or remove a view.
  for (const Ref<TaskSystem>& view : List_task) view->Monitoring();
}

int TaskSystem::Out_DayTaskCollocted() { return mGameDate::TaskSystem::DayTaskTypeNumber(); }

void TaskSystem::onCreate() {
  // The view created last is the one that GetInstance returns.
  Instance = this;
  TaskMonitoringSystem::AddListen(this);
  // Only the panel looks up its two sections. On the entry they stay empty, so code that touches
  // them has to check IsUIEnterClick first.
  if (IsUIEnterClick) {
    onClick(object(), [] { UIManager::Instance().PushPanel(UIPanelType::TaskSystemPanel); });
  } else {
    mLineTask = object().at("Panel/LineTask");
    mDayTask = object().at("Panel/DayTask");
    wireButtons();
  }
}

void TaskSystem::onRemove() { TaskMonitoringSystem::RemoveListen(this); }

void TaskSystem::Start() {
  if (!IsUIEnterClick) {
    SettingBGPanelColor(object().get<Image>());
    if (const Ref<Object> drawer = findObject("UIManage/MainMenuPanel(Clone)/Setting")) drawer->toFront();
    // The panel leaves its task set-up to OnEnter, which runs delayedStart there.
    return;
  }
  mFunctionManager::Instance().GetTaskEnter_transform(object());
  // Kept invisible until the delay is over, when the level reached decides whether the entry
  // appears at all.
  showEntry(false);
  after(kEntryDelay, [this] {
    const int reached = LevelsMap::GetLastestReachedLevel();
    object().active(reached >= kFirstLevelWithTasks);
    if (object().active()) {
      showEntry(true);
      Out_GetLevelNumber = reached;
    }
    // Called even when the entry has just been hidden, because it also fills the shared Out_
    // values.
    delayedStart();
  });
}

void TaskSystem::showEntry(bool shown) {
  object().get<Image>()->enabled(shown);
  GetCanvasGroup()->opacity = 0;
  if (shown) tween::fade(GetCanvasGroup(), 1, 0.2f);
}

void TaskSystem::delayedStart() {
  requestRecord();
  // Goes on after a quarter of a second whether or not the server has answered. An earlier reply
  // only stores its level for this step to use; a later one finds isSetUp_ set and advances the
  // line task itself.
  after(kWaitForRecord, [this] {
    isSetUp_ = true;
    advanceLineTask();
    setUpDayTask();
    if (!IsUIEnterClick) showSections(true);
  });
}

void TaskSystem::requestRecord() {
  mServer& server = mServer::Instance();
  server.GetRewardSystem_TaskSystemData(server.GetUserID(), whileAlive([this] {
    const std::optional<int> level = taskState::claimedLevelIn(mServer::Instance().Get_Server_Get_Data());
    // Leaves the level known so far in place, so a bad reply cannot bring back a claimed task.
    if (!level) return logError("The task record cannot be read");
    hadRewardLine_ = *level;
    if (isSetUp_) advanceLineTask();
  }));
}

void TaskSystem::Monitoring() {
  logInfo("监听：更新任务系统数据");
  updateDayTask();
  advanceLineTask();
}

// Passes over the tasks that have been claimed, here or, as the server knows, on another install.
void TaskSystem::advanceLineTask() {
  // Moving on also stores the new ID, so the next call starts where this one stopped. If the
  // server knows level 20 and the goals are 10, 20 and 30, the first two are marked as claimed
  // here and the third becomes current.
  for (int id = taskState::GetLineTaskID();; taskState::GetLineTaskID(++id)) {
    if (taskState::GetLineTaskIDStatue(id)) continue;

    const std::optional<mGameDate::TaskDataList> task = mGameDate::TaskSystem::GetLineTaskData(id);
    // No data for an ID means the end of the chain. The goal and reward of the last task stay in
    // the fields, and nothing is offered as claimable.
    if (!task) return showChainFinished();
    if (hadRewardLine_ < task->reachLevel) {
      lineReward_ = RewardAttribute::of(task->rewardID, task->rewardNum);
      Out_LineTaskTarget = LineTaskTarget = task->reachLevel;
      break;
    }
    LineCanClaim(false);
    // Marked here as well, so later calls pass over it without the server's record.
    taskState::SetLineTaskIDStatue(id);
  }

  const int completed = taskState::GetUnLockManLevel();
  if (!IsUIEnterClick) showLineTask(completed);
  // Comes after the panel's display; on the entry it lights the tip.
  if (completed >= LineTaskTarget) LineCanClaim(true);
}

void TaskSystem::LineCanClaim(bool claimable) {
  lineCanClaim_ = claimable;
  if (!claimable) {
    logError("失活");
    // The tip belongs to the menu's entry, while the caller may be the panel, hence the search by
    // path. Nothing happens when the menu is not there.
    if (const auto tip = findObject("UIManage/MainMenuPanel(Clone)/panel/TaskSystemEnter/Tip")) tip->active(false);
    return;
  }
  logInfo("GetLineCanClain:{}", claimable);
  if (!IsUIEnterClick) return;
  logInfo("可以领取，闪烁");
  object().at("Tip")->active(true);
}

void TaskSystem::setUpDayTask() {
  // GetDayTaskID may begin a new day and wipe the tallies and the claimed flag, so it has to run
  // before anything below reads them.
  const std::optional<mGameDate::TaskDataList> task = mGameDate::TaskSystem::GetDayTaskData(taskState::GetDayTaskID());
  if (!task) return;

  dayReward_ = RewardAttribute::of(task->rewardID, task->rewardNum);
  // The shared copy is how other views learn of a new day's goal; each takes it over in
  // updateDayTask.
  mGameDate::TaskSystem::DayTaskTarget = Out_DayTaskTarget = Daytask_collectNumber = task->collectNum;
  // The table numbers the kinds from one: collectType 3 becomes the enum value 2.
  Out_CollectType = static_cast<CollectKind>(task->collectType - 1);
  Out_CollectTypeSprite = spriteTables().GetSpriteByType(Out_CollectType);
  mGameDate::TaskSystem::GetDayTaskType(Out_CollectType);

  // The section is dressed first; updateDayTask then fills in the progress and picks the buttons.
  if (!IsUIEnterClick) showDayTask(task->title);
  updateDayTask();
}

void TaskSystem::updateDayTask() {
  // Zero means that this view has not been set up, though Notif may reach it already. Stopping
  // here also keeps showProgress from dividing by zero.
  if (Daytask_collectNumber == 0) return;
  // Another view may have begun a new day since this one was set up.
  Daytask_collectNumber = Out_DayTaskTarget;

  const int collected = Out_DayTaskCollocted();
  // Reaching the goal is not enough: after the claim the tally still stands at or above it until
  // the next day.
  DayCanClaim = collected >= Daytask_collectNumber && !taskState::GethadClickClaim();
  if (!IsUIEnterClick) return showDayProgress(collected);
  if (DayCanClaim) {
    logInfo("每日任务完成，闪烁");
    object().at("Tip")->active(true);
  }
}
