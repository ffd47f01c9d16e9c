// The guided introduction to the tasks: on the map's task entry, then inside the task panel.

#include "aiming/finger_tips.h"

#include "board/game_switches.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/canvas.h"
#include "kits/device/device.h"
#include "shell/function_manager.h"
#include "shell/map_camera.h"
#include "shell/ui_manager.h"

namespace {

using Step = FingerTipManger::ShowTakSystemLead;

constexpr Vec2 kBelowTaskEntry{-30, -30};  // pixels of the UI root

constexpr const char* kTaskLeadKey = "ShowTaskLead";
constexpr const char* kOlderTaskLeadKey = "IsShowTaskLead";
constexpr const char* kTaskPanelName = "TaskSystemPanel(Clone)";
constexpr const char* kTaskEntryPath = "MainMenuPanel(Clone)/panel/TaskSystemEnter";

// The bear's place in the task panel: below the tasks it speaks of, clear of their buttons.
constexpr Vec2 kPeopleInTaskPanel{0, -435};
// Below the dimmed daily task and the title, and above the line task with its buttons.
constexpr int kOverlayIndexInTaskPanel = 2;
constexpr float kSamePlace = 0.2f;

std::string stepKey(Step step) { return "isshowCliamTaskLead_" + enumName(step); }

bool isTrue(std::string_view key) { return prefs::getString(key) == "true"; }

Ref<Object> uiRoot() { return UIManager::Instance().CanvasTranfrom(); }

Ref<Object> taskPanel() {
  const Ref<Object> root = uiRoot();
  return root ? root->find(kTaskPanelName) : nullptr;
}

bool fullyShown(const Ref<Object>& panel) {
  const Ref<Group> group = panel ? panel->get<Group>() : nullptr;
  return group && group->opacity >= 1;
}

}  // namespace

void FingerTipManger::ShowUnlockTaskLead() {
  // Without the entry there would be no way out of a locked map.
  const Ref<Object> root = uiRoot();
  const Ref<Object> entry = root ? root->find(kTaskEntryPath) : nullptr;
  if (!entry) return logError("The task entry is missing");

  IsShowUnLockTaskLead = true;
  MGameSwitch::UnlockTaskLevel(true);
  MapCamera::isBanMove(true);
  ShowPeople("Tap the task.\n");
  ShowFingerTip(entry->position() + kBelowTaskEntry * root->worldScale());

  // Everything of the menu lies under the overlay but the task entry.
  const Ref<Object> hud = entry->parent();
  entry->toFront();
  PeopleBG->parent(hud, Keep::World);
  PeopleBG->siblingIndex(hud->childCount() - 2);
  hud->parent()->at("Setting")->siblingIndex(0);
}

void FingerTipManger::ShowTaskSystem_Lead(ShowTakSystemLead type, float delayTime) {
  logWarning("SHowTaskSystem_Lead");
  logWarning("1");
  IsShowUnLockTaskLead = false;
  if (!isTrue(kTaskLeadKey)) return;

  logWarning("2");
  if (isTrue(stepKey(type))) {
    BanFingerTip();
    BanPeopleBG();
    MapCamera::isBanMove(true);
    return;
  }
  logWarning("3");
  if (type == Step::Play && !isTrue(stepKey(Step::Claim))) return BanFingerTip();

  prefs::setString(stepKey(type), "true");
  if (delayTime <= 0) return ShowTaskSystemClickLogic(type);
  // A step whose panel has closed, or is still coming in, by then is passed over for good.
  mFunctionManager::Instance().StartDelayExecute(
      [this, type] {
        if (fullyShown(taskPanel())) ShowTaskSystemClickLogic(type);
      },
      delayTime);
}

void FingerTipManger::BanTaskSystemLead() {
  logError("bantaskSystem");
  // Else the map would stay locked after a task panel that never reached its first step.
  IsShowUnLockTaskLead = false;
  BanFingerTip();
  BanPeopleBG();
}

void FingerTipManger::ShowTaskSystemClick(float delayTime) {
  logWarning("ShowTaskSystemClick");
  if (isTrue(kOlderTaskLeadKey)) return;
  if (kits::onPhone()) {
    prefs::setString(kOlderTaskLeadKey, "true");
  } else {
    logInfo("Remembered on phones only");
  }
  mFunctionManager::Instance().StartDelayExecute([this] { ShowTaskSystemClickLogic(Step::Claim); }, delayTime);
}

void FingerTipManger::CleanKey() {
  prefs::erase(kTaskLeadKey);
  for (const Step step : {Step::Claim, Step::Play}) prefs::erase(stepKey(step));
}

void FingerTipManger::ShowTaskSystemClickLogic(ShowTakSystemLead type) {
  const Ref<Object> panel = taskPanel();
  if (!panel) return;
  ShowPeople(type == Step::Claim ? "Claim the reward!\n" : "Play to get more\nrewards!");
  ShowFingerTip(panel->at("Panel/LineTask/mButton_Play")->position());

  const Ref<Object> lineTask = panel->at("Panel/LineTask");
  const Ref<Object> dayTask = panel->at("Panel/DayTask");
  PeopleBG->parent(dayTask->parent(), Keep::World);
  // Once the line of tasks is done, the daily task stands in its place and is the one to point at.
  if (glm::distance(lineTask->anchoredPosition(), dayTask->anchoredPosition()) < kSamePlace) {
    dayTask->toFront();
  } else {
    dayTask->siblingIndex(0);
  }
  PeopleBG->siblingIndex(kOverlayIndexInTaskPanel);
  PeopleBG->child(0)->anchoredPosition(kPeopleInTaskPanel);
}

void AutoCheckPlayAnimation::onCreate() {
  if (!CheckObject) CheckObject = object().find("Tip");
  TaskSystemEnter_Ani = object().get<ClipPlayer>();
}

void AutoCheckPlayAnimation::onFrame() {
  CheckTime += kTickSeconds;
  if (CheckTime < CheckTimeDistance) return;
  CheckTime = 0;
  if (!TaskSystemEnter_Ani) return;
  if (CheckObject && CheckObject->activeInTree()) {
    if (!TaskSystemEnter_Ani->playing("ZoomAnimation")) TaskSystemEnter_Ani->play("ZoomAnimation");
  } else if (TaskSystemEnter_Ani->playing()) {
    TaskSystemEnter_Ani->stop();
  }
}
