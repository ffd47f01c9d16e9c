#include <gtest/gtest.h>

#include <array>

#include "common/boost_type.h"
#include "drive/level_access.h"
#include "play/running_level.h"
#include "play/table.h"
#include "progress/continue_panel.h"
#include "progress/game_data.h"
#include "progress/player_store.h"
#include "shell/ui_manager.h"

namespace {

using enum BallColor;

// Stones that only fire can clear, so the level cannot be won, and a blue pair that a blue shot at (1, 0) bursts.
const std::vector<std::string> kStoneField{"bb#########", ".#########."};
constexpr int kBought = 5;
// Longer than any pause of a turn: a burst's calm, a fall, the wait before the loss.
constexpr float kAMoment = 4;
constexpr float kRefill = 0.2f;  // the next slot fills itself a tick or two after the moves come
constexpr std::array kAims{Vec2{-1.5f, 3}, Vec2{0.5f, 3}, Vec2{-0.5f, 3}, Vec2{1.5f, 3}};

int moves() { return int(LevelData::LimitAmount()); }
int shotsFired() { return play::turn().shotsFired(); }
bool continueOffered() { return UIManager::Instance().topType() == UIPanelType::ContinuePanel; }
bool fiveMovesFlying() { return InitScript::Instance->EffectIsPlaying; }

bool readyWithinAMoment(Table& table) { return table.game.waitUntil(shotWouldBeAccepted, kAMoment); }

// Fires every move left, each as soon as the level takes it, and checks that the next bubble waits while 2 or more
// are left. At 0 the continue offer opens, with no bubble left over in either slot. A release that the level refuses
// leaves a move unspent, and the shots stop at the moves there were, so that it fails rather than shooting on forever.
void shootEveryMoveLeft(Table& table) {
  const int movesLeft = moves();
  for (int shot = 0; shot < movesLeft; ++shot) {
    ASSERT_TRUE(readyWithinAMoment(table)) << moves() << " moves left and nothing to shoot";
    if (moves() >= 2) {
      EXPECT_TRUE(table.game.waitUntil([] { return bool(play::nextBubble()); }, kRefill))
          << "no next bubble with " << moves() << " moves left";
    }
    table.game.shoot(kAims.at(shot % kAims.size()));
  }
  ASSERT_EQ(moves(), 0) << "a release was refused";
  EXPECT_TRUE(table.game.waitUntil(continueOffered, kAMoment));
  EXPECT_FALSE(play::launcherBubble() || play::nextBubble()) << "a bubble was made for no move";
}

struct LateFiveMoves {
  int movesLeft;    // when the +5 is tapped
  int shotsBefore;  // fired while it flies to the counter
  bool tapWhileTheShotBeforeBursts = false;
};

// However many of the last moves are shot while the +5 flies, every one of them and the five bought can be shot.
// At 1 move the tap holds the last shot until the +5 lands; but when the shot before bursts a group, the end of the
// burst lets it go early.
TEST(FiveMoves, EveryMoveLeftAndBoughtCanBeShotWhateverFliesMeanwhile) {
  constexpr std::array<LateFiveMoves, 6> kRows{{{3, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 0}, {1, 1, true}}};
  Table table({.moves = 2, .rows = kStoneField});
  for (const LateFiveMoves& row : kRows) {
    SCOPED_TRACE(fmt::format("{} moves left, {} shots before the +5 lands", row.movesLeft, row.shotsBefore));
    if (continueOffered()) UIManager::Instance().PopPanel(false);  // the last row's
    table.restart({.moves = row.movesLeft + 1, .rows = kStoneField});
    GetGameData::AddGamePropData(BoostType::FiveBallsBoost, 1);
    const Ref<Object> before = table.shoot(blue, 1, 0);
    if (!row.tapWhileTheShotBeforeBursts) table.settle();
    ASSERT_EQ(moves(), row.movesLeft);
    const int firedAtTap = shotsFired();
    table.game.tap("Canvas/5BallsBoost");
    ASSERT_TRUE(fiveMovesFlying());

    for (int shot = 0; shot < row.shotsBefore; ++shot) {
      ASSERT_TRUE(readyWithinAMoment(table)) << "shot " << shot;
      table.game.shoot(kAims.at(shot));
    }
    ASSERT_TRUE(fiveMovesFlying()) << "the shots were not all fired before the +5 landed";
    EXPECT_FALSE(before) << "the shot before burst nothing";
    ASSERT_TRUE(table.game.waitUntil([] { return !fiveMovesFlying(); }, kAMoment));
    EXPECT_EQ(moves(), row.movesLeft - row.shotsBefore + kBought);

    shootEveryMoveLeft(table);
    EXPECT_EQ(shotsFired() - firedAtTap, row.movesLeft + kBought);
  }
}

TEST(ContinueOffer, EveryMoveItGrantsCanBeShot) {
  Table table({.moves = 2, .rows = kStoneField});
  shootEveryMoveLeft(table);
  InitScript::Gems = ContinuePanel::kPrice;
  const int firedBefore = shotsFired();
  table.game.wait(1);  // the offer's buttons grow in
  table.game.tap("ContinuePanel/Panel/btn_buyBubble");
  ASSERT_TRUE(table.game.waitUntil([] { return moves() == kBought && play::status() == GameState::Playing; }));
  shootEveryMoveLeft(table);
  EXPECT_EQ(shotsFired() - firedBefore, kBought);
}

// The rating prompt can open over the offer at any time (its key): the moves bought wait for it to close, and then the
// offer closes, not the prompt, and the level goes on with them.
TEST(ContinueOffer, GrantsItsMovesOnceAPromptOpenedOverItMeanwhileCloses) {
  Table table({.moves = 2, .rows = kStoneField});
  shootEveryMoveLeft(table);
  InitScript::Gems = ContinuePanel::kPrice;
  table.game.wait(1);
  table.game.tap("ContinuePanel/Panel/btn_buyBubble");
  table.game.wait(0.5f);
  table.game.key('r');
  ASSERT_TRUE(table.game.waitUntil([] { return UIManager::Instance().topType() == UIPanelType::AutoRatePanel; }, 1));
  table.game.wait(3);  // long past the flight of the moves
  EXPECT_EQ(UIManager::Instance().topType(), UIPanelType::AutoRatePanel) << "the prompt was closed for the offer";
  table.game.wait(1);  // the prompt's buttons grow in
  table.game.tap("AutoRatePanel/BG/Notnow");
  ASSERT_TRUE(table.game.waitUntil([] { return moves() == kBought && play::status() == GameState::Playing; }));
  EXPECT_EQ(table.game.panels(), std::vector<std::string>{"MainMenuPanel"});
  shootEveryMoveLeft(table);
}

}  // namespace
