/*
 * Each scenario opens something over a running level, closes it again, and then checks that the
 * map's bar is hidden and that MainMenuPanel is the one panel left. A Closing holds the steps as a
 * function that drives a Journey by taps, keys and waits, while the shared test body does the
 * set-up and the checks. Where the same level goes on, the infinite fireball switch set beforehand
 * must also survive. A second suite runs two booster lessons on a plain Driver and reads the
 * stored booster count at the end.
 */
#include <gmock/gmock.h>

#include "board/game_switches.h"
#include "board/level_data.h"
#include "drive/driver.h"
#include "play/running_level.h"
#include "progress/continue_panel.h"
#include "progress/journey.h"
#include "progress/player_store.h"
#include "shell/ui_manager.h"

// Under a running level the main menu stays covered, whatever closes over it and however: its bar (lives, coins, the
// daily gift, the tasks) belongs to the map, and showing it again also ends the level's unlimited boosters, which a
// booster lesson gives for its free bubble.

using testing::ElementsAre;

namespace {

constexpr const char* kBar = "MainMenuPanel/panel";
constexpr float kSettles = 1;
constexpr int kEveryBoosterUnlocked = 20;

// The answer is the path of whatever is to be tapped, so one helper serves both the button and the
// backdrop. The wait lets the prompt open before the tap.
void promptAnd(Journey& game, const char* answer) {
  game.key('r');
  game.wait(kSettles);
  game.tap(answer);
}

// A failed ASSERT returns from this helper alone: the answer is skipped, but the calling test
// still runs its own checks.
void quitQuestionAnd(Journey& game, void (*answer)(Journey&)) {
  game.back();
  game.wait(kSettles);
  ASSERT_EQ(game.top(), "GameQuitPanel");
  answer(game);
}

// Returns only after waiting for the next level, so that the caller's checks look at that level
// and not at the result on its way out.
void winThen(Journey& game, const char* button) {
  game.win(15000);
  game.wait(4);  // the result's buttons come in
  game.tap(button);
  game.awaitLevel();
}

// openAndClose is a plain function pointer, so the lambdas below can capture nothing; a nested one
// gets the game as its own parameter.
struct Closing {
  const char* name;
  void (*openAndClose)(Journey&);
  bool sameLevel = true;  // else the level that follows starts afresh

  // GoogleTest finds this by argument-dependent lookup and prints the name for a failing case
  // instead of the raw bytes of the struct.
  friend void PrintTo(const Closing& closing, std::ostream* out) { *out << closing.name; }
};

class MenuUnderALevel : public testing::TestWithParam<Closing> {};

TEST_P(MenuUnderALevel, StaysCoveredWhateverClosesOverIt) {
  Journey game(kEveryBoosterUnlocked);
  game.start();
  // The bar is looked at once, after the wait. This switch also betrays a menu that came back for
  // a moment in between, because showing it ends the free boosters.
  MGameSwitch::PropManage::GetInfiniteFireball = true;
  GetParam().openAndClose(game);
  game.wait(kSettles);
  EXPECT_FALSE(game.shown(kBar)) << "the map's bar shows over the level";
  // The match is exact, so it also fails when the closing left its own panel open.
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel"));
  if (GetParam().sameLevel) {
    EXPECT_TRUE(MGameSwitch::PropManage::GetInfiniteFireball) << "the free booster has ended";
  }
}

// The function at the end turns each name into the last part of the test's name, as in
// ".../PauseDrawer". Names must therefore be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(EachWayOfClosing, MenuUnderALevel,
    testing::Values(Closing{"PromptNotNow", [](Journey& game) { promptAnd(game, "AutoRatePanel/BG/Notnow"); }},
        Closing{"PromptBackdrop", [](Journey& game) { promptAnd(game, "AutoRatePanel/BG"); }},
        Closing{"QuitQuestionPlayOn",
            [](Journey& game) {
              quitQuestionAnd(game, [](Journey& asked) { asked.tap("GameQuitPanel/Panel/Btn_No"); });
            }},
        Closing{"QuitQuestionBack", [](Journey& game) { quitQuestionAnd(game, [](Journey& asked) { asked.back(); }); }},
        Closing{"PauseDrawer",
            [](Journey& game) {
              game.tap("UIManage/Settings");
              game.wait(kSettles);
              game.tap("MenuSettings/Dim");
            }},
        Closing{"PromptOverThePauseDrawer",
            [](Journey& game) {
              game.tap("UIManage/Settings");
              game.wait(kSettles);
              // The prompt lies over the drawer, so it is answered first and given time to go
              // before the drawer's backdrop is tapped.
              promptAnd(game, "AutoRatePanel/BG/Notnow");
              game.wait(kSettles);
              game.tap("MenuSettings/Dim");
            }},
        Closing{"BoosterShopAndCoinShop",
            [](Journey& game) {
              // With no coins and no boosters of this colour in stock, the tap on the booster
              // leads to its shop, and the tap on the item leads on to the coin shop.
              InitScript::Gems = 0;
              InitScript::Instance->ColorBallBoost(0);
              game.tap("Canvas/ColorBallBoost");  // the fire bubble is free
              game.wait(kSettles);
              ASSERT_EQ(game.top(), "PropShopPanel");
              game.tap("Item3/Btn");  // too dear: the coin shop opens over it
              game.wait(2 * kSettles);
              ASSERT_EQ(game.top(), "ShopPanel");
              // The panels close from the top down: the coin shop first, then the booster shop
              // beneath it.
              game.tap("btn_close");
              game.wait(kSettles);
              game.tap("PropShopPanel/Panel/Main/CloseBtn");
            }},
        Closing{"ContinueOfferBuysMoves",
            [](Journey& game) {
              InitScript::Gems = ContinuePanel::kPrice;
              game.runOutOfMoves();
              game.tap("ContinuePanel/Panel/btn_buyBubble");
              // Nothing closes the offer by hand. It goes once the purchase is granted, so the
              // step waits up to 5 s for play to resume.
              ASSERT_TRUE(game.waitUntil([] { return play::status() == GameState::Playing; }, 5));
            }},
        Closing{"PromptOverTheContinueOffer",
            [](Journey& game) {
              InitScript::Gems = ContinuePanel::kPrice;
              game.runOutOfMoves();
              promptAnd(game, "AutoRatePanel/BG/Notnow");
              game.wait(kSettles);
              game.tap("ContinuePanel/Panel/btn_buyBubble");
              ASSERT_TRUE(game.waitUntil([] { return play::status() == GameState::Playing; }, 5));
            }},
        Closing{"WonThenNext", [](Journey& game) { winThen(game, "GameCountPanel/Panel/Main/NextBtn"); }, false},
        Closing{"PromptOverTheWonPanelThenAgain",
            [](Journey& game) {
              // winThen does not fit here, because the prompt has to open and close between the
              // result's arrival and the tap on its button.
              game.win(15000);
              game.wait(4);
              promptAnd(game, "AutoRatePanel/BG/Notnow");
              game.wait(kSettles);
              game.tap("GameCountPanel/Panel/Main/RePlayBtn");
              game.awaitLevel();
            },
            false},
        Closing{"LostThenAgain",
            [](Journey& game) {
              game.lose();
              game.wait(4);
              game.tap("GameFaildPanel/Panel/Main/RePlayBtn");
              game.awaitLevel();
            },
            false}),
    [](const testing::TestParamInfo<Closing>& info) { return info.param.name; });

// A booster lesson's free bubble, taken back, is not the player's to keep, whatever opened and closed over it.
class BoosterLessonUnderAPromptThatCloses : public testing::TestWithParam<std::pair<int, const char*>> {};

TEST_P(BoosterLessonUnderAPromptThatCloses, GivesNoBoosterAway) {
  const auto [level, booster] = GetParam();
  Driver game({.level = level, .tutorial = true});
  ASSERT_TRUE(game.waitUntil([] { return UIManager::Instance().isOpen(UIPanelType::LeadPanel); }));
  game.wait(kSettles);
  game.tap("Step/btn");
  game.wait(0.5f);
  game.tap("Step2/Shade/ClickArea");
  game.wait(1.5f);
  game.key('r');
  game.wait(kSettles);
  game.tap("AutoRatePanel/BG/Notnow");
  game.wait(2);
  game.tap(fmt::format("Canvas/{}", booster));  // takes the free bubble back
  game.wait(kSettles);
  // A count above zero would mean that the lesson's bubble had been credited to the player's own
  // stock.
  EXPECT_EQ(prefs::getInt(booster), 0);
  EXPECT_FALSE(game.shown(kBar));
}

// The second value serves twice: "FireBallBoost" is both the button tapped as
// "Canvas/FireBallBoost" and the key of the stored count.
INSTANTIATE_TEST_SUITE_P(FireAndRainbow, BoosterLessonUnderAPromptThatCloses,
    testing::Values(std::pair{15, "FireBallBoost"}, std::pair{6, "ColorBallBoost"}));

}  // namespace
