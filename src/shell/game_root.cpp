#include "shell/game_root.h"

#include "board/game_switches.h"
#include "engine/input/input.h"
#include "progress/continue_panel.h"
#include "progress/lost_panel.h"
#include "progress/menu_animator.h"
#include "progress/quit_panel.h"
#include "progress/won_panel.h"
#include "shell/button_extension.h"
#include "shell/function_manager.h"
#include "shell/main_menu_panel.h"
#include "shell/sound_base.h"
#include "shell/ui_manager.h"

namespace {

constexpr char kRatingPromptKey = 'r';

}  // namespace

void GameRoot::onStart() {
  // The manager alone proves no earlier root: the start screen's dialogs make it too.
  if (UIManager::IsActionUIManage && survivor_) {
    object().remove();
    enabled(false);
  } else {
    survivor_ = *this;
  }
  object().keepAcrossScenes();

  UIManager& panels = UIManager::Instance();
  if (!panels.topPanel()) panels.PushPanel(UIPanelType::MainMenuPanel);
  ButtonLimit::InitKeyList();
  mFunctionManager::Instance().CreatRewardPanel();
}

void GameRoot::onFrame() {
  // The help card lies over every panel without being one of them, so it is closed first.
  if (input::keyReleased(kBackKey) && !MGameSwitch::BanESCClick && !AnimationManager::closeHelpCard()) EscLogic();

  UIManager& panels = UIManager::Instance();
  if (input::keyPressed(kRatingPromptKey) && !input::typing() && !panels.changingScene()) {
    panels.PushPanel(UIPanelType::AutoRatePanel);
  }
}

void GameRoot::EscLogic() {
  UIManager& panels = UIManager::Instance();
  const std::optional<UIPanelType> type = panels.topType();
  if (!type || panels.changingScene()) return;

  using enum UIPanelType;
  const Ref<BasePanel> top = panels.topPanel();
  switch (*type) {
    case MainMenuPanel: return backFromMainMenu();
    case SettingPanel:
    case ShopPanel:
    case UseInfoPanel:
    case TaskSystemPanel:
    case RewardSystemPanel:
    case DailyCheckPanel:
    case LivePanel:
    case GameStarPanel:
    case RankingPanel:
    case Menu_Profile: return panels.PopPanel(true);
    case PropShopPanel: return panels.PopPanel(false);
    case GameCountPanel: return top.as<::GameCountPanel>()->ButtonCloseLogic();
    case GameFaildPanel: return top.as<::GameFaildPanel>()->ButtonCloseLogic();
    case ContinuePanel: return top.as<::ContinuePanel>()->ButtonCloseLogic();
    case GameQuitPanel: return top.as<::GameQuitPanel>()->Button_No_Logi();
    default: return;  // tutorials, the wheel, the gift and the rating prompts are left through their own buttons
  }
}

void GameRoot::backFromMainMenu() {
  // A drawer, the level's or the map's, folds away before anything is asked.
  if (IsOpenSettingpanel) {
    const Ref<Object> drawer = object().at("MenuSettings");
    drawer->get<AnimationManager>()->ShowSettings(drawer);
  } else if (MainMenuPanel::instance && MainMenuPanel::instance->closeDrawer()) {
    return;
  } else if (scenes::activeName() == "game") {
    GameQuitPanel::Open();
  } else if (scenes::activeName() == "map") {
    UIManager::Instance().PushPanel(UIPanelType::RatePanel);
  }
}

void GameRoot::ShowSettings(Ref<Object> menuSettings) {
  SoundBase::Instance->mAudioSource->playOnce(SoundBase::Instance->click);
  const bool opening = !menuSettings->active();
  menuSettings->active(opening);
  if (opening) MGameSwitch::GetGameLogicActiveStatue(false);
}
