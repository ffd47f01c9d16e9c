/*
 * Asks before a level is given up, and holds the game logic off while the question is on top.
 * Entering and resuming switch the logic off, and pausing switches it on. OnExit leaves the switch
 * alone, so the code that closes the panel decides: No turns the logic on first, Yes keeps it off
 * and goes on to the failed panel.
 */
#include "progress/quit_panel.h"

#include "board/game_switches.h"
#include "board/level_status.h"
#include "progress/menu_animator.h"
#include "progress/panel_parts.h"
#include "shell/audio_manager.h"
#include "shell/button_extension.h"
#include "shell/ui_manager.h"

bool GameQuitPanel::levelIsOver() {
  // Without a GamePlay the answer is false even if QuitConfirmed is still set, so an earlier
  // give-up does not block the settings drawer, which asks this too.
  if (!GamePlay::Instance) return false;
  const GameState status = GamePlay::Instance->GameStatus();
  return QuitConfirmed || status == GameState::Win || status == GameState::GameOver;
}

void GameQuitPanel::Open() {
  if (!levelIsOver()) UIManager::Instance().PushPanel(UIPanelType::GameQuitPanel);
}

void GameQuitPanel::CloseForLevelEnd() {
  AnimationManager::shutLevelDrawer();
  // The pop takes whatever is on top, so it must run only when that is this panel.
  if (UIManager::Instance().topType() == UIPanelType::GameQuitPanel) UIManager::Instance().PopPanel(false);
}

void GameQuitPanel::onStart() {
  ButtonSetting();
  dimBackdrop(object());
}

void GameQuitPanel::OnEnter() {
  BasePanel::OnEnter();
  AnimationManager::shutLevelDrawer();
  MGameSwitch::GetGameLogicActiveStatue(false);
  popIn(object().at("Panel"));
}

void GameQuitPanel::OnPause() {
  BasePanel::OnPause();
  MGameSwitch::GetGameLogicActiveStatue(true);
}

void GameQuitPanel::OnResume() {
  BasePanel::OnResume();
  MGameSwitch::GetGameLogicActiveStatue(false);
}

void GameQuitPanel::OnExit() {
  acceptInput(false);
  UIManager::Instance().DestroyPanel(UIPanelType::GameQuitPanel);
  fadeOut(kResultFadeSeconds, [this] { object().remove(); });
}

void GameQuitPanel::ButtonSetting() {
  ButtonExtension::SettingButton(object().at("Panel/Btn_Yes"), [this] { giveUp(); });
  ButtonExtension::SettingButton(object().at("Panel/Btn_No"), [this] {
    playButtonSound();
    Button_No_Logi();
  });
}

void GameQuitPanel::giveUp() {
  playButtonSound();
  // Set before the panels change, so that levelIsOver is already true and Open cannot bring the
  // question back.
  QuitConfirmed = true;
  UIManager::Instance().PopPanel(false);
  MGameSwitch::GetGameLogicActiveStatue(false);
  UIManager::Instance().PushPanel(UIPanelType::GameFaildPanel);
}

void GameQuitPanel::Button_No_Logi() {
  MGameSwitch::GetGameLogicActiveStatue(true);
  UIManager::Instance().PopPanel(false);
}
