#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <utility>

#include "aiming/booster_overlay.h"
#include "board/bubble_count.h"
#include "board/game_constants.h"
#include "board/game_switches.h"
#include "common/boost_type.h"
#include "play/ball.h"
#include "play/running_level.h"
#include "play/table.h"
#include "progress/player_store.h"
#include "shell/function_manager.h"
#include "shell/ui_manager.h"
#include "specials/collect_tally.h"

namespace {

using enum BallColor;
using Tally = GameTypeCollect::GameCollectType;

// A blue pair that a blue shot at (1, 4) bursts, which clears the field.
const std::vector<std::string> kPair{"....bb....."};
// Enough to keep any level from being won at once; the tests that take it win by decree.
const std::vector<std::string> kRow{"bgrbgrbgrbg"};
constexpr int kBought = 5;

int moves() { return int(LevelData::LimitAmount()); }
bool wonPanelIsOpen() { return UIManager::Instance().topType() == UIPanelType::GameCountPanel; }
int used(Tally tally) { return GameTypeCollect::Instance().GetCollectType(tally); }

void setStock(BoostType booster, int stock) {
  prefs::setInt(enumName(booster), stock);
  InitScript::Instance->ReloadBoosts();
}

// The win sends each move left up from the launcher as a bubble of its own.
bool isBonusShot(const Object& bubble) {
  const Ref<ball> shot = bubble.get<ball>();
  return shot && shot->setTarget && bubble.parent() == play::turn().Balls;
}

enum class Tap { Never, BeforeTheWinningShot, WhileItFlies };

struct LateFiveMoves {
  int moves;
  Tap tap;
};

// The +5 flies for 2.3 s, longer than the winning shot takes to burst the pair: the win has begun before it lands, and
// its moves are shot as bonus shots all the same, one for each move and none while the counter is empty. The rows
// without the tap give the score to beat.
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

    std::set<std::uint64_t> bonusShots;
    int score = 0;  // as earned, before a win is raised to one star
    table.game.afterEachTick([&] {
      if (play::status() == GameState::Win) {
        for (const Ref<Object>& bubble : findObjectsTagged(BallString::BallTagString)) {
          if (isBonusShot(*bubble)) bonusShots.insert(bubble->serial());
        }
      }
      if (!mainscript::ScoreFinal) score = mainscript::Score;
    });
    ASSERT_TRUE(table.game.waitUntil(wonPanelIsOpen));
    table.game.afterEachTick({});
    ASSERT_FALSE(InitScript::Instance->EffectIsPlaying) << "the result came before the +5 landed";

    EXPECT_EQ(moves(), 0);
    EXPECT_EQ(int(bonusShots.size()), row.moves - 1 + (tapped ? kBought : 0));
    EXPECT_EQ(prefs::getInt("FiveBallsBoost"), tapped ? 0 : 1);
    EXPECT_EQ(used(Tally::Prop_AddFiveStep), usedBefore + (tapped ? 1 : 0));
    if (tapped) {
      EXPECT_GT(score, scoreWithoutTheTap.at(row.moves)) << "the bonus shots bought scored nothing";
    } else {
      scoreWithoutTheTap[row.moves] = score;
    }
  }
}

// A bout that goes on after the launcher is ready again pops the field's last bubble in the very tick of a release:
// the win begins before the launcher's slot has let go of the shot. The shot flies on as aimed, a bubble of its colour,
// and the moves left after it become as many bonus shots, each a bubble of its own.
TEST(ShotAtTheWin, OneReleasedInTheWinningTickFliesOnAndLeavesEveryMoveLeftToTheBonusShots) {
  constexpr int kMoves = 4;
  Table table({.mode = ModeGame::CleanAllBall, .moves = kMoves, .rows = kRow});
  table.load(blue);
  const Ref<Object> shot = play::launcherBubble();
  const std::string colour = shot->tag();
  const std::uint64_t shotSerial = shot->serial();
  std::set<std::uint64_t> bonusShots;
  table.game.afterEachTick([&] {
    for (const Ref<Object>& bubble : findObjectsTagged(BallString::BallTagString)) {
      if (isBonusShot(*bubble)) bonusShots.insert(bubble->serial());
    }
  });
  table.game.press(table.cell(1, 4)->position());
  CleanBallData::UIBallNumber(0);  // the last bubble pops in the release's tick, after the shot has left
  table.game.release();
  ASSERT_TRUE(shot->get<ball>()->HadShoot) << "not released";
  ASSERT_EQ(play::status(), GameState::Win) << "not won in the release's tick";
  EXPECT_EQ(shot->tag(), colour) << "the shot was taken for a bonus shot";

  ASSERT_TRUE(table.game.waitUntil(wonPanelIsOpen));
  table.game.afterEachTick({});
  EXPECT_FALSE(bonusShots.contains(shotSerial));
  EXPECT_EQ(int(bonusShots.size()), kMoves - 1);
}

// An effect taken off goes at the end of the tick.
bool wears(const Object& bubble, const char* effect) {
  const Ref<Object> worn = bubble.find(effect);
  return worn && !worn->removing();
}

// What makes a bubble a booster: a fire bubble burns through the field, a rainbow takes the colour of what it meets.
bool burns(const Object& bubble) { return bubble.get<ball>()->fireBall || wears(bubble, "Fireball(Clone)"); }
bool takesAnyColour(const Object& bubble) {
  using Effect = mFunctionManager::GameEffectType;
  return mFunctionManager::Instance().GetmGameEffecting() == Effect::ColorBall || wears(bubble, "Rainbow(Clone)");
}

struct ArmedAtTheWin {
  BoostType booster;
  bool unlimited;
  ModeGame mode;
  bool (*isBooster)(const Object&);
};

// A bout that goes on after the launcher is ready again, as bombs and lightning do, wins the level while a booster
// bubble waits in the launcher. The bonus shots take it as a plain bubble, and it goes back to stock uncounted.
TEST(BoosterBubbleAtTheWin, OneArmedInTheLauncherFliesPlainAndGoesBackToStock) {
  constexpr std::array<ArmedAtTheWin, 4> kCases{{
      {BoostType::FireBallBoost, false, ModeGame::CleanAllBall, burns},
      {BoostType::ColorBallBoost, false, ModeGame::CleanAllBall, takesAnyColour},
      {BoostType::FireBallBoost, true, ModeGame::CleanAllBall, burns},
      {BoostType::ColorBallBoost, false, ModeGame::Vertical, takesAnyColour},
  }};
  Table table({.mode = ModeGame::CleanAllBall, .rows = kRow});
  for (const ArmedAtTheWin& row : kCases) {
    const std::string name = enumName(row.booster);
    SCOPED_TRACE(fmt::format("{}{} in mode {}", row.unlimited ? "unlimited " : "", name, enumName(row.mode)));
    UIManager::Instance().returnToMainMenu();
    table.restart({.mode = row.mode, .moves = 3, .rows = kRow});
    bool& endless = row.booster == BoostType::ColorBallBoost ? MGameSwitch::PropManage::GetInfiniteColorBall
                                                             : MGameSwitch::PropManage::GetInfiniteFireball;
    endless = row.unlimited;
    setStock(row.booster, 1);
    const Tally tally = row.booster == BoostType::ColorBallBoost ? Tally::Prop_ColorBall : Tally::Prop_FireBall;
    const int usedBefore = used(tally);
    table.game.tap("Canvas/" + name);
    table.game.wait(0.5f);
    const Ref<Object> booster = play::launcherBubble();
    ASSERT_EQ(BoostMaskContral::GetBoostMaskContral()->GetBoostType(), row.booster) << "not armed";
    ASSERT_TRUE(booster && row.isBooster(*booster)) << "armed, yet a plain bubble";

    GamePlay::Instance->GameStatus(GameState::Win);
    EXPECT_EQ(prefs::getInt(name), 1);
    EXPECT_EQ(used(tally), usedBefore) << "counted as used";
    EXPECT_LT(InitScript::Instance->UsingBoostTypeNumber(), 0) << "still in use";
    EXPECT_EQ(BoostMaskContral::GetBoostMaskContral()->GetBoostType(), BoostType::None);
    EXPECT_EQ(mFunctionManager::Instance().GetmGameEffecting(), mFunctionManager::GameEffectType::None);
    EXPECT_FALSE(play::turn().BallIsBoost);
    ASSERT_TRUE(booster);
    EXPECT_FALSE(row.isBooster(*booster)) << "still a booster";

    ASSERT_TRUE(table.game.waitUntil(wonPanelIsOpen));
    EXPECT_EQ(prefs::getInt(name), 1);
    EXPECT_EQ(used(tally), usedBefore);
    endless = false;
  }
}

// The player takes an armed booster back, and the level is won while it slides out of the launcher: the bonus shots
// take the launcher's bubbles meanwhile, and whatever the slots hold by the end of the slide, the booster that left
// comes back plain and to stock, uncounted.
TEST(BoosterBubbleAtTheWin, OneTakenBackAsTheLevelIsWonGoesBackToStock) {
  Table table({.mode = ModeGame::CleanAllBall, .rows = kRow});
  constexpr int kSlideTicks = 18;
  for (const auto& [mode, ticksBeforeTheWin] : {std::pair{ModeGame::CleanAllBall, 0},
           std::pair{ModeGame::CleanAllBall, kSlideTicks - 1}, std::pair{ModeGame::Vertical, kSlideTicks - 1}}) {
    SCOPED_TRACE(fmt::format("won in mode {}, {} ticks into the slide", enumName(mode), ticksBeforeTheWin));
    UIManager::Instance().returnToMainMenu();
    table.restart({.mode = mode, .moves = 3, .rows = kRow});
    setStock(BoostType::ColorBallBoost, 1);
    const int usedBefore = used(Tally::Prop_ColorBall);
    table.game.tap("Canvas/ColorBallBoost");
    table.game.wait(0.5f);
    const Ref<Object> booster = play::launcherBubble();
    ASSERT_TRUE(booster && takesAnyColour(*booster)) << "not armed";
    table.game.tap("Canvas/ColorBallBoost");
    ASSERT_TRUE(InitScript::Instance->boosterSwapPending()) << "not taken back";

    table.game.tick(ticksBeforeTheWin);
    GamePlay::Instance->GameStatus(GameState::Win);
    table.game.wait(0.5f);  // the slide is over
    EXPECT_FALSE(InitScript::Instance->boosterSwapPending());
    EXPECT_FALSE(booster && wears(*booster, "Rainbow(Clone)")) << "still a rainbow";
    EXPECT_EQ(mFunctionManager::Instance().GetmGameEffecting(), mFunctionManager::GameEffectType::None);
    ASSERT_TRUE(table.game.waitUntil(wonPanelIsOpen));
    EXPECT_EQ(prefs::getInt("ColorBallBoost"), 1);
    EXPECT_EQ(used(Tally::Prop_ColorBall), usedBefore);
  }
}

// Not offered by the buttons once the level is won; asked for anyway, nothing is spent and nothing is armed.
TEST(BoosterBubbleAtTheWin, OneAskedForOnceTheLevelIsWonIsRefused) {
  Table table({.rows = kRow});  // the bonus shots begin later here than where the field is to be cleared
  setStock(BoostType::ColorBallBoost, 1);
  const int usedBefore = used(Tally::Prop_ColorBall);
  GamePlay::Instance->GameStatus(GameState::Win);
  ASSERT_TRUE(play::launcherBubble()) << "the bonus shots have begun";
  InitScript::Instance->SpendBoost(BoostType::ColorBallBoost, false);

  EXPECT_FALSE(InitScript::Instance->boosterSwapPending());
  EXPECT_LT(InitScript::Instance->UsingBoostTypeNumber(), 0);
  EXPECT_EQ(BoostMaskContral::GetBoostMaskContral()->GetBoostType(), BoostType::None);
  ASSERT_TRUE(table.game.waitUntil(wonPanelIsOpen));
  EXPECT_EQ(prefs::getInt("ColorBallBoost"), 1);
  EXPECT_EQ(used(Tally::Prop_ColorBall), usedBefore);
}

}  // namespace
