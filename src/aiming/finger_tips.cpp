#include "aiming/finger_tips.h"

#include "board/game_switches.h"
#include "engine/animation/clip_player.h"
#include "engine/build/spawn.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kits/device/device.h"
#include "shell/function_manager.h"
#include "shell/map_camera.h"
#include "shell/ui_manager.h"

namespace {

using Step = FingerTipManger::ShowTakSystemLead;

constexpr int kLastLevelWithFinger = 10;
constexpr Vec2 kBesideButton{1, 0};        // world units
constexpr Vec2 kBelowTaskEntry{-30, -30};  // pixels of the UI root
constexpr float kPopInSeconds = 0.3f;
constexpr float kPopInScale = 0.6f;

constexpr const char* kTaskLeadKey = "ShowTaskLead";
constexpr const char* kOlderTaskLeadKey = "IsShowTaskLead";
constexpr const char* kSpeechPath = "people/TextShow/Text";
constexpr const char* kTaskPanelName = "TaskSystemPanel(Clone)";
constexpr const char* kTaskEntryPath = "MainMenuPanel(Clone)/panel/TaskSystemEnter";

// The bear's place in the task panel, beside the tasks it speaks of.
constexpr Vec2 kPeopleInTaskPanel{-159, -303};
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

// Made on first use under the UI root, keeping the template's own layout.
Ref<Object> madeOnce(Ref<Object>& held, const char* templatePath) {
  if (held) return held;
  const Ref<Object> root = uiRoot();
  if (!root) return nullptr;
  held = spawn(templatePath, root);
  held->active(false);
  return held;
}

}  // namespace

FingerTipManger& FingerTipManger::Instance() {
  static FingerTipManger instance;
  return instance;
}

Ref<Object> FingerTipManger::GetFinger() { return madeOnce(mFinger, kFingerTipTemplate); }

Ref<Object> FingerTipManger::GetPeopleBG() { return madeOnce(PeopleBG, kPeopleBGTemplate); }

void FingerTipManger::ShowFinger() {
  if (mFunctionManager::GetOpenLevel() > kLastLevelWithFinger) return;
  UIManager& panels = UIManager::Instance();
  const Ref<BasePanel> top = panels.GetPeekPanel();
  const std::optional<UIPanelType> type = parseEnum<UIPanelType>(replaced(panels.GetOpeningPanel(), "(Clone)", ""));
  if (!top || !type) return;
  logError("Type:{}", enumName(*type));

  const Object& main = *top->object().at("Panel/Main");
  switch (*type) {
    case UIPanelType::GameStarPanel: return ShowFingerTip(main.at("Btn")->position() + kBesideButton);
    case UIPanelType::GameCountPanel: return ShowFingerTip(main.at("NextBtn")->position() + kBesideButton);
    case UIPanelType::GameFaildPanel: {
      const Ref<Object> replay = main.at("RePlayBtn");
      if (replay->active()) return ShowFingerTip(replay->position());
      return ShowFingerTip(replay->parent()->at("ReplayBtn")->position() + kBesideButton);
    }
    default: return;
  }
}

void FingerTipManger::ShowFingerTip(Vec2 pos) {
  logError("ShowFingerTip");
  const Ref<Object> finger = GetFinger();
  if (!finger) return;
  finger->position(pos);
  finger->toFront();
  finger->child(0)->get<Image>()->color = kWhite;
  logWarning("showFingerTip");
  if (finger->active()) return;
  finger->active(true);
  finger->scale(kPopInScale);
  tween::scale(finger, 1, kPopInSeconds).ease(Ease::OutBack);
}

void FingerTipManger::BanFingerTip() {
  if (mFinger) mFinger->active(false);
}

void FingerTipManger::ShowPeople(const std::string& text) {
  const Ref<Object> overlay = GetPeopleBG();
  if (!overlay) return;
  overlay->at<Text>(kSpeechPath)->text = text;
  logWarning("showPeople");
  if (overlay->active()) return;
  overlay->active(true);
  MapCamera::isBanMove(true);
}

void FingerTipManger::ShowPeople(const std::string& text, Vec2 pos) {
  ShowPeople(text);
  if (PeopleBG) PeopleBG->at("people")->position(pos);
}

void FingerTipManger::BanPeopleBG() {
  const Ref<Object> overlay = GetPeopleBG();
  if (!overlay) return;
  overlay->active(false);
  MapCamera::isBanMove(false);
  overlay->parent(uiRoot(), Keep::World);
}

void FingerTipManger::ShowTaskOpenTip(const std::string& text, Vec2 fingerPos) {
  ShowPeople(text);
  ShowFingerTip(fingerPos);
}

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
