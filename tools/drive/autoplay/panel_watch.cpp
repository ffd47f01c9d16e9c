#include "drive/autoplay/panel_watch.h"

#include <set>

#include "board/game_switches.h"
#include "drive/driver.h"
#include "drive/level_access.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "play/running_level.h"
#include "shell/game_root.h"
#include "shell/ui_manager.h"

namespace autoplay {
namespace {

bool answers(BasePanel& panel) { return isShown(panel.object()) && panel.GetCanvasGroup()->interactable; }

// The level lies open to the player: playing, not paused under the settings menu, and nothing shown over it. The
// panels under the top are hidden, so only the top is looked at.
bool levelLiesOpen() {
  if (!levelRuns() || play::status() != GameState::Playing || !MGameSwitch::GetGameLogicActiveStatue() ||
      MGameSwitch::BanESCClick || GameRoot::IsOpenSettingpanel || UIManager::Instance().changingScene())
    return false;
  const UIManager& panels = UIManager::Instance();
  const Ref<BasePanel> top = panels.topPanel();
  return panels.topType() == UIPanelType::MainMenuPanel || !top || !isShown(top->object());
}

}  // namespace

std::vector<int Outcome::*> PanelWatch::look() {
  std::vector<int Outcome::*> raised;
  if (!UIManager::IsActionUIManage) return raised;
  if (lookAtTheTop()) raised.push_back(&Outcome::hiddenPanels);
  if (lookForTwins()) raised.push_back(&Outcome::twinPanels);
  if (lookAtTheBackKey()) raised.push_back(&Outcome::deadBackKeys);
  return raised;
}

bool PanelWatch::lookAtTheTop() {
  const UIManager& panels = UIManager::Instance();
  const bool hidden =
      !panels.openTypes().empty() && !panels.changingScene() && (!panels.topPanel() || !answers(*panels.topPanel()));
  if (!hidden) {
    hiddenSince_.reset();
    return false;
  }
  if (!hiddenSince_) {
    hiddenSince_ = gameTime();
    toldHidden_ = false;
  }
  if (toldHidden_ || gameTime() - *hiddenSince_ <= kLongestPanelChange) return false;
  const Ref<BasePanel> top = panels.topPanel();
  logInfo(
      "panel watch {:.2f}: the panel on top does not show: {}", gameTime(), top ? top->object().name() : "one removed");
  return toldHidden_ = true;
}

bool holdsTwins(const std::vector<UIPanelType>& stack) {
  std::set<UIPanelType> seen;
  return std::ranges::any_of(
      stack, [&](UIPanelType type) { return !seen.insert(type).second && type != UIPanelType::ShopPanel; });
}

bool PanelWatch::lookForTwins() {
  if (!holdsTwins(UIManager::Instance().openTypes())) return toldTwins_ = false;
  if (toldTwins_) return false;
  logInfo("panel watch {:.2f}: a panel is in the stack twice", gameTime());
  return toldTwins_ = true;
}

// The key's release is seen after the tick that has delivered and answered it.
bool PanelWatch::lookAtTheBackKey() {
  const bool open = levelLiesOpen();
  const bool wasOpen = std::exchange(levelWasOpen_, open);
  if (!open) {
    backPressedAt_.reset();
    return false;
  }
  if (input::keyReleased(kBackKey) && wasOpen && !backPressedAt_) backPressedAt_ = gameTime();
  if (!backPressedAt_ || gameTime() - *backPressedAt_ <= kLongestPanelChange) return false;
  backPressedAt_.reset();
  logInfo("panel watch {:.2f}: the back key opened nothing over the level", gameTime());
  return true;
}

}  // namespace autoplay
