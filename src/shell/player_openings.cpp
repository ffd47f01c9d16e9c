/*
 * Gathers the menu stack, the settings flag, the map drawer and the help card into one answer.
 */
#include "shell/player_openings.h"

#include "progress/menu_animator.h"
#include "shell/game_root.h"
#include "shell/main_menu_panel.h"
#include "shell/ui_manager.h"

bool playerHasSomethingOpen() {
  // An empty stack has no top type and so counts as open.
  const bool somethingOnTheMenu = UIManager::Instance().topType() != UIPanelType::MainMenuPanel;
  const bool mapDrawerOpen = MainMenuPanel::instance && MainMenuPanel::instance->drawerOpen();
  return somethingOnTheMenu || GameRoot::IsOpenSettingpanel || mapDrawerOpen || AnimationManager::helpCardUp();
}
