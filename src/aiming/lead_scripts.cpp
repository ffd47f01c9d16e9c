#include "aiming/lead_click.h"
#include "aiming/lead_panel.h"
#include "board/game_switches.h"
#include "common/boost_type.h"
#include "common/layers.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widgets.h"
#include "play/mainscript.h"
#include "progress/game_data.h"
#include "progress/menu_animator.h"
#include "progress/player_store.h"
#include "shell/audio_manager.h"
#include "shell/function_manager.h"

namespace {

// The windows need a moment to be made before their controls are looked up.
constexpr float kListenerSetUpSeconds = 0.2f;

constexpr bool teachesBooster(int level) { return level == 6 || level == 8 || level == 15; }

constexpr bool teachesElement(int level) {
  for (const int element : {13, 18, 23, 31, 41, 46, 51, 61, 71}) {
    if (element == level) return true;
  }
  return false;
}

BoostType taughtBooster(int level) {
  if (level == 8) return BoostType::FiveBallsBoost;
  return level == 15 ? BoostType::FireBallBoost : BoostType::ColorBallBoost;
}

void switchGameLogicOn() { MGameSwitch::GetGameLogicActiveStatue(true); }

// Runs the action when the control exists; a window whose template was left unset has none.
void onControl(const Ref<Object>& window, std::string_view path, LeadPointerEvent event, Action action) {
  if (!window) return;
  if (const Ref<Object> control = window->find(path)) AddTriggersListener(control, event, std::move(action));
}

}  // namespace

void AddTriggersListener(Ref<Object> obj, LeadPointerEvent eventID, Action action) {
  const Ref<PressTrigger> trigger = obj->getOrAdd<PressTrigger>();
  switch (eventID) {
    case LeadPointerEvent::PointerDown: trigger->down.connect(std::move(action)); break;
    case LeadPointerEvent::PointerUp: trigger->up.connect(std::move(action)); break;
    case LeadPointerEvent::PointerClick: trigger->clicked.connect(std::move(action)); break;
  }
}

void LeadPanel::CloseEffectBall() {
  MGameSwitch::PropManage::GetInfiniteColorBall = false;
  MGameSwitch::PropManage::GetInfiniteFireball = false;
  MGameSwitch::PropManage::GetInfiniteAddFiveBall(false);
  InitScript& store = *InitScript::Instance;
  store.FiveBallsBoost(store.FiveBallsBoost());
  store.FireBallBoost(store.FireBallBoost());
  store.ColorBallBoost(store.ColorBallBoost());
}

void LeadPanel::DelayMode() {
  List_levelLeadStep.clear();
  List_levelleadStepBool.clear();
  CloseEffectBall();
  const int level = GetGameData::GetOpeningLevel();
  const Action end = [this] { EndLead(); };

  if (level == 1) {
    addLevelOneSteps();
  } else if (level == 2) {
    SettingLead([this] { LeadPlayChangeball(); }, end);
  } else if (level == 3) {
    MGameSwitch::LeadManager::IsBanChangeBall = true;
    SettingLead([this] { LeadPlayShowBallAgainstTheWall(); }, end);
    if (const Ref<Object> spot = findObject(cameras::kPanels)->find(LeadClickLogic::kSpotName))
      spot->getOrAdd<LeadClickLogic>();
  } else if (level == 4 || level == 10) {
    SettingLead([this] { Lead4Logic(); }, end);
  } else if (level == 7) {
    SettingLead([this] { Lead7Logic(); }, end);
  } else if (teachesBooster(level)) {
    boosterLessonSetUp(level);
    SettingLead([this, level] { LeadPlayUseProp_Rainbow_showWindows(level); },
        [this, level] { LeadPlayUseProp_Rainbow_Step2(level); }, end);
  } else if (teachesElement(level)) {
    SettingLead([this, level] { AddElement_Lead(*this, level); }, end);
  }

  if (!teachesElement(level)) {
    startRoutine(
        mFunctionManager::IE_delayAction(whileAlive([this, level] { attachListeners(level); }), kListenerSetUpSeconds));
  }
  startRoutine(IE_LevelLeadStep());
}

void LeadPanel::addLevelOneSteps() {
  SettingLead([this] { ShowLeadWindows(); }, [this] { LeadPlaySwipeScreen(); }, [this] { EndLead(); });
}

void LeadPanel::Level1LeadLogic() { addLevelOneSteps(); }

void LeadPanel::boosterLessonSetUp(int openingLevel) {
  MGameSwitch::LeadManager::IsBanChangeBall = true;
  const BoostType type = taughtBooster(openingLevel);
  MGameSwitch::PropManage::GetInfiniteColorBall = type == BoostType::ColorBallBoost;
  MGameSwitch::PropManage::GetInfiniteAddFiveBall(type == BoostType::FiveBallsBoost);
  MGameSwitch::PropManage::GetInfiniteFireball = type == BoostType::FireBallBoost;
  InitScript::Instance->UIShowBallBoost(type, InitScript::BallBoostUIStatue::Infinite);
}

void LeadPanel::attachListeners(int openingLevel) {
  using enum LeadPointerEvent;
  if (openingLevel == 1) {
    onControl(Lead1, "Step1/btn", PointerClick, [this] {
      playButtonSound();
      MarkStepDone(0);
      logInfo("NextStep");
    });
    // The finger shows the shot for a moment before the field may be touched. The press is then the first shot: the
    // lesson gives way at once rather than at its next look, so that the release fires however short the tap.
    onControl(Lead1, "Step2", PointerDown, [this] {
      if (!Lead1->at<Button>("Step2")->enabled()) return;
      MarkStepDone(1);
      logInfo("NextStep2");
      switchGameLogicOn();
      EndLead();
    });
  } else if (openingLevel == 2) {
    // The tap lands on the lesson, not on the bubble beneath it, so it swaps the bubbles itself, as it says it will;
    // the swap that the open panel forbids is allowed for it.
    onControl(EampLead2, "Step/Point", PointerClick, [this] {
      MarkStepDone(0);
      switchGameLogicOn();
      MGameSwitch::LeadManager::CouldChangeBall();
      mainscript::Instance->ChangeBoost();
    });
  } else if (openingLevel == 3) {
    onControl(madeLead3, "Line/Point2/point (16)/Image", PointerDown, [] { LeadClickLogic::finishWallBounce(); });
  } else if (openingLevel == 4 || openingLevel == 10) {
    onControl(EampLead4, "Step1/btn", PointerClick, [this] {
      playButtonSound();
      MarkStepDone(0);
      switchGameLogicOn();
    });
  } else if (openingLevel == 7) {
    if (madeLead7) {
      AddTriggersListener(madeLead7, PointerUp, [this] {
        MarkStepDone(0);
        switchGameLogicOn();
      });
    }
  } else if (teachesBooster(openingLevel)) {
    onControl(madeLead8, "Step/btn", PointerClick, [this] {
      playButtonSound();
      MarkStepDone(0);
    });
    onControl(madeLead8, "Step2/Shade/ClickArea", PointerDown, [this, openingLevel] {
      if (StepDone(1)) return;  // a second press must not use a second booster
      MarkStepDone(1);
      MGameSwitch::LeadManager::IsBanChangeBall = false;
      useTaughtBooster(openingLevel);
    });
  }
}

// As if the booster's own button had been pressed.
void LeadPanel::useTaughtBooster(int openingLevel) {
  AnimationManager& buttons = *findObject<AnimationManager>("Canvas");
  switch (taughtBooster(openingLevel)) {
    case BoostType::ColorBallBoost: return buttons.ColorBallBoost();
    case BoostType::FiveBallsBoost: return buttons.FiveBallsBoost();
    case BoostType::FireBallBoost: return buttons.FireBallBoost();
    case BoostType::None: return;
  }
}

void LeadPanel::Lead3ClickLogic() {
  MarkStepDone(0);
  switchGameLogicOn();
}
