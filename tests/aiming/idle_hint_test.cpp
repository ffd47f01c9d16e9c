/*
 * Measures when the idle hint appears, first in simulated time through a Table, then with a real
 * worker thread against the system clock. The hint's count and flags are static in ThreadManager
 * and do not belong to a Table, so a test that changes the clock or the tick length has to put
 * them back.
 */
#include "aiming/idle_hint.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "board/level_data.h"
#include "engine/core/runtime.h"
#include "play/table.h"

namespace {

const TableSetup kField{.rows = {"gvgvgvgvgvg"}};

// The seconds until the hint is next shown, or nothing within half a minute.
std::optional<float> nextHint(Table& table) {
  const Ref<Object> hint = ThreadManager::GetChangeAni();
  const float from = gameTime();
  hint->active(false);
  if (!table.game.waitUntil([hint] { return hint->active(); })) return std::nullopt;
  return gameTime() - from;
}

// A real worker on a clock of its own, in place of the count that a simulated run makes.
class WorkerThread {
 public:
  // The running count is closed before the clock and tick length change, so that none spans both
  // settings; the destructor keeps the same order.
  explicit WorkerThread(int tickMilliseconds) {
    ThreadManager::CloseThread();
    engine::runtime::simulated(false);
    ThreadManager::CountTimeDistance = tickMilliseconds;
  }
  ~WorkerThread() {
    ThreadManager::CloseThread();
    ThreadManager::CountTimeDistance = 1000;
    engine::runtime::simulated(true);
  }
};

TEST(IdleHint, ComesEveryElevenSecondsForAsLongAsThePlayerRests) {
  Table table(kField);
  table.shoot({0, 2});
  // An action falls anywhere between two one-second ticks, so the twelfth tick after it comes 11
  // to 12 seconds later. Later hints run from tick to tick, hence their much tighter tolerance.
  EXPECT_NEAR(nextHint(table).value(), 11.5f, 0.55f);
  for (int hint = 2; hint <= 13; ++hint) EXPECT_NEAR(nextHint(table).value(), 11, 0.02f) << hint;
}

TEST(IdleHint, StaysAwayWithOneMoveLeftOrABoosterArmed) {
  Table table(kField);
  LevelData::LimitAmount(1);
  EXPECT_FALSE(nextHint(table));

  // With moves to spare again, only the armed booster can hold the hint back.
  LevelData::LimitAmount(10);
  table.arm("ColorBallBoost");
  EXPECT_FALSE(nextHint(table));
}

TEST(IdleHint, ARecoveryLiftsAPauseLeftBehindAndCountsFromNothing) {
  Table table(kField);
  ThreadManager::GetExistLeadPanelStatue = true;  // as a lesson would that never closed
  ThreadManager::mDataRecover();
  ThreadManager::StartThread();
  // A second less than after a shot: no tick is spent on clearing the count, so the eleventh one
  // raises the hint.
  EXPECT_NEAR(nextHint(table).value(), 10.5f, 0.55f);
}

TEST(IdleHint, ItsWorkerRaisesTheHintOnTheTwelfthTickAfterAnAction) {
  using namespace std::chrono;
  Table table(kField);
  constexpr milliseconds kTick{10};
  // Declared after the table and so destroyed before it, which brings the simulated clock back
  // while the table still exists.
  const WorkerThread worker(kTick.count());
  ThreadManager::UpdateCountDownTime();

  const auto began = steady_clock::now();
  while (!ThreadManager::GetShowCHangeBallTipStatue() && steady_clock::now() - began < std::chrono::seconds(5)) {
    std::this_thread::sleep_for(milliseconds(1));
  }
  EXPECT_TRUE(ThreadManager::GetShowCHangeBallTipStatue());
  EXPECT_GE(steady_clock::now() - began, 12 * kTick) << "the first tick only clears the count";
}

TEST(IdleHint, ItsWorkerStopsWithoutSleepingOut) {
  const WorkerThread worker(1000);
  const auto began = std::chrono::steady_clock::now();
  // If each close slept out its 1000 ms tick, ten rounds would take about 10 seconds, twice the
  // limit below.
  for (int i = 0; i < 10; ++i) {
    ThreadManager::StartThread();
    ThreadManager::CloseThread();
  }
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5));
}

}  // namespace
