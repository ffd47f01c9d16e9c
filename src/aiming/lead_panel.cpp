#include "aiming/lead_panel.h"

#include "aiming/booster_overlay.h"
#include "aiming/idle_hint.h"
#include "board/game_switches.h"
#include "common/layers.h"
#include "shell/ui_manager.h"

namespace {

// An armed rainbow or fire bubble keeps the idle hint paused until it is fired or taken back.
bool boosterArmed() {
  const Ref<BoostMaskContral> overlay = BoostMaskContral::GetBoostMaskContral();
  return overlay && overlay->armed();
}

}  // namespace

void LeadPanel::OnEnter() {
  BasePanel::OnEnter();
  ThreadManager::GetExistLeadPanelStatue = true;
  MGameSwitch::LeadManager::UnCouldChangeBall();
}

void LeadPanel::onStart() {
  MGameSwitch::GetGameLogicActiveStatue(false);
  DelayMode();
  // Field bubbles lifted onto the tutorial layer must show where they are.
  const Ref<Object> tutorialCamera = findObject(cameras::kTutorial);
  const Ref<Object> fieldCamera = findObject(cameras::kWorld);
  if (tutorialCamera && fieldCamera) tutorialCamera->position(fieldCamera->position());
}

void LeadPanel::OnExit() {
  BasePanel::OnExit();
  UIManager::Instance().DestroyPanel(UIPanelType::LeadPanel);
  MGameSwitch::LeadManager::IsBanChangeBall = false;
  ThreadManager::GetExistLeadPanelStatue = boosterArmed();
  if (const Action restore = std::exchange(recoverLogic_, {})) restore();
  MGameSwitch::LeadManager::CouldChangeBall();
  object().remove();
}

void LeadPanel::AddStep(Action logic) {
  List_levelleadStepBool.push_back(false);
  List_levelLeadStep.push_back(std::move(logic));
}

void LeadPanel::SettingLead(Action addstep1, Action addstep2, Action addstep3) {
  for (Action* step : {&addstep1, &addstep2, &addstep3}) {
    if (*step) AddStep(std::move(*step));
  }
}

void LeadPanel::MarkStepDone(int step) {
  if (step >= 0 && step < StepCount()) List_levelleadStepBool[size_t(step)] = true;
}

bool LeadPanel::StepDone(int step) const {
  return step >= 0 && step < StepCount() && List_levelleadStepBool[size_t(step)];
}

// A step whose flag is already set when it is reached still runs, and the next one follows in the same frame.
Routine LeadPanel::IE_LevelLeadStep() {
  if (List_levelLeadStep.empty()) {
    co_await nextFrame();
    co_return;
  }
  int current = 0;
  const auto run = [this](int step) {
    const Action logic = List_levelLeadStep.at(size_t(step));
    if (logic) logic();
  };
  run(current);
  while (true) {
    while (StepDone(current)) {
      if (++current >= StepCount()) {
        co_await nextFrame();
        co_return;
      }
      run(current);
    }
    co_await seconds(kStepPollSeconds);
  }
}

void LeadPanel::EndLead() {
  logInfo("EndLead");
  startRoutine(closeOnceOnTop());
}

void LeadPanel::close() {
  MGameSwitch::GetGameLogicActiveStatue(true);
  UIManager::Instance().PopPanel(false);
}

Routine LeadPanel::closeOnceOnTop() {
  co_await UIManager::Instance().untilOnTop(UIPanelType::LeadPanel);
  close();
}
