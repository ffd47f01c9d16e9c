#include "drive/autoplay/panel_watch.h"

#include <set>

#include "board/game_switches.h"
#include "drive/driver.h"
#include "drive/level_access.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "play/running_level.h"
#include "shell/game_root.h"
#include "shell/main_menu_panel.h"
#include "shell/ui_manager.h"

namespace autoplay {
namespace {

constexpr char kRatingPromptKey = 'r';
constexpr const char* kMapScene = "map";

bool answers(BasePanel& panel) { return isShown(panel.object()) && panel.GetCanvasGroup()->interactable; }

// The lives panel, a level's panel and the continue offer stay in sight when covered, under what lies over them.
bool staysInSightWhenCovered(UIPanelType type) {
  return type == UIPanelType::LivePanel || type == UIPanelType::GameStarPanel || type == UIPanelType::ContinuePanel;
}

// Under the top: taking taps, or seen where it is not meant to be.
bool showsOrTakesTapsBeneath(UIPanelType type, BasePanel& panel) {
  return panel.GetCanvasGroup()->interactable || (isShown(panel.object()) && !staysInSightWhenCovered(type));
}

// The level lies open to the player: playing, not paused under the settings menu, and nothing shown over it.
bool levelLiesOpen() {
  if (!levelRuns() || play::status() != GameState::Playing || !MGameSwitch::GetGameLogicActiveStatue() ||
      MGameSwitch::BanESCClick || GameRoot::IsOpenSettingpanel || UIManager::Instance().changingScene())
    return false;
  const UIManager& panels = UIManager::Instance();
  const Ref<BasePanel> top = panels.topPanel();
  return panels.topType() == UIPanelType::MainMenuPanel || !top || !isShown(top->object());
}

// A key that opens a panel, or the pointer, went down or up in this tick.
bool playerActs() {
  return input::pressed() || input::released() || input::keyReleased(kBackKey) ||
         (input::keyPressed(kRatingPromptKey) && !input::typing());
}

std::vector<OpenedPanel> openedNow() {
  std::vector<OpenedPanel> opened;
  const UIManager& panels = UIManager::Instance();
  const std::vector<UIPanelType> types = panels.openTypes();
  const std::vector<Ref<BasePanel>> objects = panels.openPanels();
  for (std::size_t i = 0; i < types.size(); ++i)
    opened.push_back({std::string(enumName(types[i])), objects[i] ? &objects[i]->object() : nullptr});
  if (const Ref<Object> card = boosterRetryCard()) opened.push_back({card->name(), card.get()});
  return opened;
}

// The end of a level takes the screen over: it closes the quit question and the pause drawer itself, and lays its
// result over the rating prompt, which comes back once the result has closed.
bool endsTheLevel(const OpenedPanel& panel) {
  return panel.name == enumName(UIPanelType::GameCountPanel) || panel.name == enumName(UIPanelType::ContinuePanel) ||
         panel.name == enumName(UIPanelType::GameFaildPanel);
}

bool samePanel(const OpenedPanel& left, const OpenedPanel& right) {
  return left.name == right.name && left.object == right.object;
}

}  // namespace

std::vector<int Outcome::*> PanelWatch::look() {
  std::vector<int Outcome::*> raised;
  if (!UIManager::IsActionUIManage) return raised;
  if (lookAtTheTop()) raised.push_back(&Outcome::hiddenPanels);
  if (lookBeneathTheTop()) raised.push_back(&Outcome::shownBeneath);
  if (lookAtTheBar()) raised.push_back(&Outcome::barsOffTheMap);
  if (lookForTwins()) raised.push_back(&Outcome::twinPanels);
  if (lookAtWhoOpened()) raised.push_back(&Outcome::coveredByTheGame);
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

// Over a level only the top of the stack shows and takes taps, but for the panels that stay in sight when covered
// (they take no taps then). Once a result has closed, the level is handed over to
// the scene that follows, and nothing shows until the loading panel covers it. The main menu's bar has a rule of its
// own; the coin shop over itself is one object, the top.
bool PanelWatch::lookBeneathTheTop() {
  const UIManager& panels = UIManager::Instance();
  const std::vector<UIPanelType> types = panels.openTypes();
  const std::vector<Ref<BasePanel>> objects = panels.openPanels();
  const bool handedOver = panels.changingScene() && !panels.isOpen(UIPanelType::loadingPanel);
  const std::size_t shownAbove = handedOver || types.empty() ? types.size() : types.size() - 1;
  std::optional<std::size_t> shown;
  for (std::size_t i = 0; levelRuns() && i < shownAbove && !shown; ++i) {
    const bool theTopItself = objects[i] && objects[i] == objects.back() && !handedOver;
    if (types[i] != UIPanelType::MainMenuPanel && objects[i] && !theTopItself &&
        showsOrTakesTapsBeneath(types[i], *objects[i]))
      shown = i;
  }
  if (!shown) return toldBeneath_ = false;
  if (toldBeneath_) return false;
  std::string stack;
  for (const UIPanelType type : types) stack += fmt::format(" {}", enumName(type));
  logInfo(
      "panel watch {:.2f}: {} shows under the top over the level, in{}", gameTime(), enumName(types[*shown]), stack);
  return toldBeneath_ = true;
}

bool PanelWatch::lookAtTheBar() {
  const Ref<MainMenuPanel> menu = MainMenuPanel::instance;
  const bool offTheMap = scenes::activeName() != kMapScene;
  if (!offTheMap || !menu || !isShown(*menu->GetChiPanel())) return toldBar_ = false;
  if (toldBar_) return false;
  logInfo("panel watch {:.2f}: the map's bar shows in the scene {}", gameTime(), scenes::activeName());
  return toldBar_ = true;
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

bool coversThePlayersPanel(const std::vector<OpenedPanel>& stack) {
  for (auto players = stack.begin(); players != stack.end(); ++players) {
    if (!players->byPlayer) continue;
    const bool prompt = players->name == enumName(UIPanelType::AutoRatePanel);
    const bool covered = std::any_of(players + 1, stack.end(), [prompt](const OpenedPanel& panel) {
      return !panel.byPlayer && panel.name != enumName(UIPanelType::loadingPanel) && !(prompt && endsTheLevel(panel));
    });
    if (covered) return true;
  }
  return false;
}

// What is pushed in the tick of the player's key or tap, or later while the player has acted on the panel on top (a
// shop that a lack of coins opens after its notice), answers the player; anything else the game opened by itself.
bool PanelWatch::lookAtWhoOpened() {
  const std::vector<OpenedPanel> now = openedNow();
  const bool acted = playerActs();
  std::size_t kept = 0;
  while (kept < now.size() && kept < opened_.size() && samePanel(now[kept], opened_[kept])) ++kept;
  const bool topChanged = kept != opened_.size() || kept != now.size();
  opened_.resize(kept);
  for (std::size_t i = kept; i < now.size(); ++i) {
    OpenedPanel& pushed = opened_.emplace_back(now[i]);
    pushed.byPlayer = (acted || actedOnTop_) && pushed.name != enumName(UIPanelType::MainMenuPanel);
  }
  actedOnTop_ = !topChanged && (actedOnTop_ || acted);

  if (!coversThePlayersPanel(opened_)) return toldCovered_ = false;
  if (toldCovered_) return false;
  logInfo("panel watch {:.2f}: {} that the game opened covers a panel that the player opened", gameTime(),
      opened_.back().name);
  return toldCovered_ = true;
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
