#include <gmock/gmock.h>

#include "board/level_data.h"
#include "drive/autoplay/panel_watch.h"
#include "drive/driver.h"
#include "engine/input/input.h"
#include "play/running_level.h"
#include "progress/continue_panel.h"
#include "progress/five_moves_flight.h"
#include "progress/journey.h"
#include "progress/player_store.h"
#include "services/auto_rate_panel.h"
#include "services/quit_dialog.h"
#include "shell/ui_manager.h"

// The rating prompt opens at any time (its key), also a moment before a panel that closes by itself covers it: the
// continue offer once its moves are granted, a result panel on its way out of the level. A lesson waits for it.

using testing::ElementsAre;

namespace {

constexpr const char* kNotNow = "AutoRatePanel/BG/Notnow";
constexpr float kSettles = 0.5f;
constexpr float kPastTheOpening = 7;  // the lesson is due about 5 s after the level comes in

bool onTop(UIPanelType type) { return UIManager::Instance().topType() == type; }

void openPrompt(Driver& game) {
  game.key('r');
  ASSERT_TRUE(game.waitUntil([] { return onTop(UIPanelType::AutoRatePanel); }, 1));
}

// Back asks whether to quit only when nothing is left over the level.
void backAsksToQuit(Driver& game) {
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel"));
  game.key(kBackKey);
  game.wait(kSettles);
  EXPECT_TRUE(onTop(UIPanelType::GameQuitPanel)) << "back does nothing";
}

// The covered prompt is on top again, in sight, and its answer closes it.
void promptAnswers(Driver& game) {
  ASSERT_TRUE(onTop(UIPanelType::AutoRatePanel));
  ASSERT_TRUE(game.shown(kNotNow)) << "the prompt is left on top hidden";
  game.tap(kNotNow);
  game.wait(kSettles);
  backAsksToQuit(game);
}

TEST(PromptUnderAPanel, ComesBackOnceTheContinueOfferHasGrantedItsMoves) {
  Journey game(7);
  game.start();
  openPrompt(game);
  InitScript::Gems = ContinuePanel::kPrice;
  game.runOutOfMoves();
  game.tap("ContinuePanel/Panel/btn_buyBubble");
  ASSERT_TRUE(game.waitUntil(
      [] { return LevelData::LimitAmount() == kExtraMoves && play::status() == GameState::Playing; }, 5));
  game.wait(kSettles);
  promptAnswers(game);
}

// The lesson that the level's opening brings waits for the prompt opened during the opening, and comes once it is
// answered.
TEST(PromptUnderAPanel, NeverComesUnderTheLessonOfTheOpening) {
  Driver game({.level = 7, .tutorial = true});
  game.wait(0.2f);
  openPrompt(game);
  game.wait(kPastTheOpening);
  ASSERT_TRUE(onTop(UIPanelType::AutoRatePanel));
  ASSERT_TRUE(game.shown(kNotNow)) << "the prompt is hidden";
  game.tap(kNotNow);
  ASSERT_TRUE(game.waitUntil([] { return onTop(UIPanelType::LeadPanel); }, 2));
  game.wait(1);  // the lesson's window grows in
  game.tap("Lead7Windows");
  ASSERT_TRUE(game.waitUntil([] { return !UIManager::Instance().isOpen(UIPanelType::LeadPanel); }, 2));
  game.wait(kSettles);
  backAsksToQuit(game);
}

struct WayOut {
  const char* name;
  bool won;
  const char* button;
  bool promptDue = false;  // the won panel's buttons would open the prompt again

  friend void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }
};

class PromptUnderAResult : public testing::TestWithParam<WayOut> {};

// The level that follows starts with nothing of the one before over it, and while the result fades the prompt under it
// stays hidden: it belongs to the level being left.
TEST_P(PromptUnderAResult, IsGoneFromTheLevelThatFollows) {
  Journey game(7);
  game.start();
  openPrompt(game);
  // The prompt's opening is recorded, so the won panel's buttons do not ask for it again the same day; without that
  // record they do, and the prompt already open lower down must not hold the result back.
  if (GetParam().promptDue) {
    AutoRatePanel::GamePlayNumber(100);
    mRatePanel::GamePingJia(false);
    AutoRatePanel::LastOpenAutoRatePanelTime("");
    AutoRatePanel::TodayHadShow_AutoRatePanel(false);
    ASSERT_TRUE(AutoRatePanel::IsCouldOpenAutoRatePanel());
  }
  if (GetParam().won) {
    game.win(15000);
  } else {
    game.lose();
  }
  game.wait(4);  // the result's buttons come in
  autoplay::PanelWatch watch;
  autoplay::Outcome seen;
  game.afterEachTick([&] {
    for (int autoplay::Outcome::*const fault : watch.look()) ++(seen.*fault);
  });
  game.tap(GetParam().button);
  game.awaitLevel();
  game.afterEachTick(nullptr);
  EXPECT_EQ(seen.shownBeneath, 0) << "the prompt showed under the result on its way out";
  backAsksToQuit(game);
}

INSTANTIATE_TEST_SUITE_P(EachWayIntoALevel, PromptUnderAResult,
    testing::Values(WayOut{"WonThenNext", true, "GameCountPanel/Panel/Main/NextBtn"},
        WayOut{"WonThenAgain", true, "GameCountPanel/Panel/Main/RePlayBtn"},
        WayOut{"WonThenNextWithThePromptDue", true, "GameCountPanel/Panel/Main/NextBtn", true},
        WayOut{"LostThenAgain", false, "GameFaildPanel/Panel/Main/RePlayBtn"}),
    [](const testing::TestParamInfo<WayOut>& info) { return info.param.name; });

}  // namespace
