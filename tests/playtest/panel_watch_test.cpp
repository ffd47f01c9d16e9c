#include <gtest/gtest.h>

#include "drive/autoplay/panel_watch.h"
#include "engine/input/input.h"
#include "play/table.h"
#include "shell/ui_manager.h"

namespace {

using autoplay::kLongestPanelChange;
using autoplay::Outcome;
using enum UIPanelType;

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

struct Moment {
  const char* what;
  void (*cause)(Driver&);
  std::vector<int Outcome::*> faults;  // each told once
};

// The back key over the level opens the quit panel, and a panel that opens fades in for a moment. A panel left on top
// hidden, as a rating prompt that a closing panel has covered, is told once it has stayed so for longer, and so is the
// back key that it swallows.
TEST(PanelWatch, TellsAHiddenPanelOnTopAndABackKeyThatOpensNothing) {
  const TableSetup field{.rows = {"bbbbbbbbbbb", "rrrrrrrrrr."}};
  const std::array moments{
      Moment{"the back key over the level", [](Driver& game) { game.key(kBackKey); }, {}},
      Moment{"the rating prompt", [](Driver& game) { game.key('r'); }, {}},
      Moment{"the rating prompt hidden for a moment",
          [](Driver& game) {
            game.key('r');
            UIManager::Instance().PauseTopPanel();
            game.wait(kLongestPanelChange / 2);
            UIManager::Instance().topPanel()->OnResume();
          },
          {}},
      Moment{"the rating prompt left hidden on top, and the back key",
          [](Driver& game) {
            game.key('r');
            UIManager::Instance().PauseTopPanel();
            game.key(kBackKey);
          },
          {&Outcome::hiddenPanels, &Outcome::deadBackKeys}},
  };
  Table table(field);
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.what);
    if (&moment != &moments.front()) {
      UIManager::Instance().returnToMainMenu();
      table.restart(field);
    }
    table.ready();
    autoplay::PanelWatch watch;
    Outcome outcome;
    table.game.afterEachTick([&] {
      for (int Outcome::*const fault : watch.look()) ++(outcome.*fault);
    });
    moment.cause(table.game);
    table.game.wait(2 * kLongestPanelChange);
    for (int Outcome::*const count : {&Outcome::hiddenPanels, &Outcome::twinPanels, &Outcome::deadBackKeys})
      EXPECT_EQ(outcome.*count, std::ranges::count(moment.faults, count));
    table.game.afterEachTick(nullptr);
  }
}

}  // namespace
