/*
 * Checks the panel rules in two ways. The pure checks for twins and covered panels get hand-made
 * stacks, listed from the bottom up; the watch itself gets a running level in which each moment
 * stirs up the panels. There it looks after every tick, and the faults it returns are counted in
 * an Outcome and compared with those the moment names. The interface outlives the level, so panels
 * left by one moment are dropped before the next begins.
 */
#include <gtest/gtest.h>

#include "drive/autoplay/panel_watch.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "play/table.h"
#include "shell/main_menu_panel.h"
#include "shell/ui_manager.h"

namespace {

using autoplay::kLongestPanelChange;
using autoplay::OpenedPanel;
using autoplay::Outcome;
using enum UIPanelType;

OpenedPanel byGame(UIPanelType type) { return {std::string(enumName(type))}; }
// The third value marks the panel as opened by the player; byGame leaves it at its default.
OpenedPanel byPlayer(UIPanelType type) { return {std::string(enumName(type)), nullptr, true}; }

// Twins need not be neighbours: the quit panel counts with the prompt in between. Of the types
// tried here, only ShopPanel may repeat.
TEST(PanelWatch, TellsAPanelInTheStackTwiceAndLetsTheCoinShopCoverItself) {
  struct Stack {
    const char* what;
    std::vector<UIPanelType> panels;
    bool twins;
  };
  for (const auto& [what, panels, twins] : {
           Stack{"a prompt over the quit panel", {MainMenuPanel, GameQuitPanel, AutoRatePanel}, false},
           Stack{"the quit panel pushed again over the prompt",
               {MainMenuPanel, GameQuitPanel, AutoRatePanel, GameQuitPanel}, true},
           Stack{"the prompt pushed over itself", {MainMenuPanel, AutoRatePanel, AutoRatePanel}, true},
           Stack{"the coin shop over itself", {MainMenuPanel, ShopPanel, ShopPanel}, false},
       }) {
    EXPECT_EQ(autoplay::holdsTwins(panels), twins) << what;
  }
}

// Order and type decide. A game's panel above a player's one is a fault, the other way round is
// not. loadingPanel is excused, and so are ContinuePanel and GameCountPanel over AutoRatePanel,
// but ContinuePanel over GameQuitPanel is not.
TEST(PanelWatch, TellsAPanelThatThePlayerOpenedUnderOneThatTheGameOpened) {
  struct Stack {
    const char* what;
    std::vector<OpenedPanel> panels;
    bool covered;
  };
  const OpenedPanel menu = byGame(MainMenuPanel);
  for (const auto& [what, panels, covered] : {
           Stack{"the lesson over the quit question", {menu, byPlayer(GameQuitPanel), byGame(LeadPanel)}, true},
           Stack{"the daily gift over the question before leaving",
               {menu, byPlayer(RatePanel), byGame(DailyCheckPanel)}, true},
           Stack{"the free booster's card over the quit question",
               {menu, byPlayer(GameQuitPanel), {"BoosterRetryRewardPanel(Clone)"}}, true},
           Stack{"the lesson over the question over the prompt",
               {menu, byPlayer(AutoRatePanel), byPlayer(GameQuitPanel), byGame(LeadPanel)}, true},
           Stack{"the quit question over the lesson", {menu, byGame(LeadPanel), byPlayer(GameQuitPanel)}, false},
           Stack{"the coin shop that the player's tap opens", {menu, byPlayer(LivePanel), byPlayer(ShopPanel)}, false},
           Stack{"the scene change", {menu, byPlayer(GameQuitPanel), byGame(loadingPanel)}, false},
           Stack{"the continue offer over the prompt", {menu, byPlayer(AutoRatePanel), byGame(ContinuePanel)}, false},
           Stack{"the won panel over the prompt", {menu, byPlayer(AutoRatePanel), byGame(GameCountPanel)}, false},
           Stack{"the lesson over the prompt", {menu, byPlayer(AutoRatePanel), byGame(LeadPanel)}, true},
           Stack{"the continue offer over the quit question", {menu, byPlayer(GameQuitPanel), byGame(ContinuePanel)},
               true},
       }) {
    EXPECT_EQ(autoplay::coversThePlayersPanel(panels), covered) << what;
  }
}

struct Moment {
  const char* what;
  void (*cause)(Driver&);
  // An empty list means that the moment must raise none of the counts.
  std::vector<int Outcome::*> faults;  // each told once
};

// The lives panel stays in sight under the coin shop that it opens.
void livesUnderTheShop() {
  // Both are pushed directly and not by a key, so neither counts as the player's and no covering
  // is told.
  UIManager::Instance().PushPanel(LivePanel);
  UIManager::Instance().PushPanel(ShopPanel);
}

// The back key over the level opens the quit panel, and a panel that opens fades in for a moment. A panel left on top
// hidden, as a rating prompt that a closing panel has covered, is told once it has stayed so for longer, and so is the
// back key that it swallows. Over the level nothing else of the stack shows, the map's bar least of all, and what the
// player opened is not covered by what the game opens by itself.
TEST(PanelWatch, TellsWhatThePlayerCannotSeeOrReachAsItShould) {
  const TableSetup field{.rows = {"bbbbbbbbbbb", "rrrrrrrrrr."}};
  const std::array moments{
      Moment{"the back key over the level", [](Driver& game) { game.key(kBackKey); }, {}},
      Moment{"the rating prompt", [](Driver& game) { game.key('r'); }, {}},
      Moment{"the rating prompt hidden for a moment",
          [](Driver& game) {
            game.key('r');
            // The panel is hidden but stays on top. Half the longest change later it is shown
            // again, before the watch would tell it.
            UIManager::Instance().PauseTopPanel();
            game.wait(kLongestPanelChange / 2);
            UIManager::Instance().topPanel()->OnResume();
          },
          {}},
      Moment{"the rating prompt left hidden on top, and the back key",
          [](Driver& game) {
            game.key('r');
            UIManager::Instance().PauseTopPanel();
            // The hidden prompt is still on top and swallows the key, which makes two faults: one
            // for the panel, one for the key.
            game.key(kBackKey);
          },
          {&Outcome::hiddenPanels, &Outcome::deadBackKeys}},
      Moment{"the quit question, then the prompt's key",
          [](Driver& game) {
            // A key makes the quit panel the player's own, and the prompt comes by a key too, so
            // it may lie over it.
            game.key(kBackKey);
            game.wait(1);
            game.key('r');
          },
          {}},
      Moment{"the quit question, then a panel that the game opens over it",
          [](Driver& game) {
            game.key(kBackKey);
            game.wait(1);
            // Pushed without a key, so it counts as the game's.
            UIManager::Instance().PushPanel(LivePanel);
          },
          {&Outcome::coveredByTheGame}},
      Moment{"the coin shop over itself",
          [](Driver&) {
            UIManager::Instance().PushPanel(ShopPanel);
            UIManager::Instance().PushPanel(ShopPanel);
          },
          {}},
      Moment{"the lives panel that the game opens over the prompt, and the prompt shown again under it",
          [](Driver& game) {
            game.key('r');
            UIManager::Instance().PushPanel(LivePanel);
            game.wait(1);
            // Index 0 is the main menu, 1 the prompt and 2 the lives panel, so this shows the
            // prompt under the panel that covers it.
            UIManager::Instance().openPanels().at(1)->OnResume();
          },
          {&Outcome::shownBeneath, &Outcome::coveredByTheGame}},
      Moment{
          "the lives panel under the coin shop, in sight but taking no taps", [](Driver&) { livesUnderTheShop(); }, {}},
      Moment{"the lives panel under the coin shop, taking taps",
          [](Driver& game) {
            livesUnderTheShop();
            game.wait(1);
            // Index 1 is the lives panel. It may be in sight under the shop; taking taps there is
            // the fault.
            UIManager::Instance().openPanels().at(1)->GetCanvasGroup()->interactable = true;
          },
          {&Outcome::shownBeneath}},
      Moment{"the map's bar shown over the level", [](Driver&) { MainMenuPanel::instance->OnResume(); },
          {&Outcome::barsOffTheMap}},
  };
  Table table(field);
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.what);
    if (&moment != &moments.front()) {
      UIManager::Instance().dropAboveMainMenu();
      table.restart(field);
    }
    table.ready();
    autoplay::PanelWatch watch;
    Outcome outcome;
    // One look can return several faults, each as a pointer to the counter it raises.
    table.game.afterEachTick([&] {
      for (int Outcome::*const fault : watch.look()) ++(outcome.*fault);
    });
    moment.cause(table.game);
    // Twice the longest change, so that whatever stays wrong outlasts what the watch forgives.
    table.game.wait(2 * kLongestPanelChange);
    // Each count must be 1 if the moment lists it and 0 if not, so an unexpected fault fails the
    // test as well.
    for (int Outcome::*const count : {&Outcome::hiddenPanels, &Outcome::shownBeneath, &Outcome::barsOffTheMap,
             &Outcome::twinPanels, &Outcome::coveredByTheGame, &Outcome::deadBackKeys})
      EXPECT_EQ(outcome.*count, std::ranges::count(moment.faults, count)) << autoplay::faultCountedIn(count).key;
    // The hook refers to watch and outcome, which end with this pass of the loop.
    table.game.afterEachTick(nullptr);
  }
}

}  // namespace
