#include <gtest/gtest.h>

#include <array>
#include <map>

#include "common/boost_type.h"
#include "play/running_level.h"
#include "play/table.h"
#include "progress/player_store.h"
#include "shell/ui_manager.h"
#include "specials/collect_tally.h"

namespace {

using enum BallColor;
using Tally = GameTypeCollect::GameCollectType;

// A blue pair that a blue shot at (1, 4) bursts, which clears the field.
const std::vector<std::string> kPair{"....bb....."};
constexpr int kBought = 5;

int moves() { return int(LevelData::LimitAmount()); }
bool wonPanelIsOpen() { return UIManager::Instance().topType() == UIPanelType::GameCountPanel; }
int used(Tally tally) { return GameTypeCollect::Instance().GetCollectType(tally); }

void setStock(BoostType booster, int stock) {
  prefs::setInt(enumName(booster), stock);
  InitScript::Instance->ReloadBoosts();
}

enum class Tap { Never, BeforeTheWinningShot, WhileItFlies };

struct LateFiveMoves {
  int moves;
  Tap tap;
};

// The +5 flies for 2.3 s, longer than the winning shot takes to burst the pair: the win has begun before it lands, and
// its moves are shot as bonus shots all the same. The rows without the tap give the score to beat.
TEST(FiveMovesAtTheWin, TheMovesBoughtBecomeBonusShots) {
  constexpr std::array<LateFiveMoves, 5> kCases{{{6, Tap::Never}, {6, Tap::BeforeTheWinningShot},
      {6, Tap::WhileItFlies}, {2, Tap::Never}, {2, Tap::WhileItFlies}}};
  Table table({.mode = ModeGame::CleanAllBall, .rows = kPair});
  std::map<int, int> scoreWithoutTheTap;
  for (const LateFiveMoves& row : kCases) {
    SCOPED_TRACE(fmt::format("{} moves, tap {}", row.moves, int(row.tap)));
    UIManager::Instance().returnToMainMenu();
    table.restart({.mode = ModeGame::CleanAllBall, .moves = row.moves, .rows = kPair});
    setStock(BoostType::FiveBallsBoost, 1);
    const int usedBefore = used(Tally::Prop_AddFiveStep);

    if (row.tap == Tap::BeforeTheWinningShot) table.game.tap("Canvas/5BallsBoost");
    table.shoot(blue, 1, 4);
    if (row.tap == Tap::WhileItFlies) table.game.tap("Canvas/5BallsBoost");
    const bool tapped = row.tap != Tap::Never;
    ASSERT_EQ(InitScript::Instance->EffectIsPlaying, tapped);

    int bonusShots = 0;
    int seen = moves();
    int score = 0;  // as earned, before a win is raised to one star
    table.game.afterEachTick([&] {
      if (play::status() == GameState::Win && moves() < seen) bonusShots += seen - moves();
      seen = moves();
      if (!mainscript::ScoreFinal) score = mainscript::Score;
    });
    ASSERT_TRUE(table.game.waitUntil(wonPanelIsOpen));
    table.game.afterEachTick({});
    ASSERT_FALSE(InitScript::Instance->EffectIsPlaying) << "the result came before the +5 landed";

    EXPECT_EQ(moves(), 0);
    EXPECT_EQ(bonusShots, row.moves - 1 + (tapped ? kBought : 0));
    EXPECT_EQ(prefs::getInt("FiveBallsBoost"), tapped ? 0 : 1);
    EXPECT_EQ(used(Tally::Prop_AddFiveStep), usedBefore + (tapped ? 1 : 0));
    if (tapped) {
      EXPECT_GT(score, scoreWithoutTheTap.at(row.moves)) << "the bonus shots bought scored nothing";
    } else {
      scoreWithoutTheTap[row.moves] = score;
    }
  }
}

}  // namespace
