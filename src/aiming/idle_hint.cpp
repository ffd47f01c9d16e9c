#include "aiming/idle_hint.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "board/level_data.h"
#include "board/level_status.h"
#include "engine/core/runtime.h"
#include "engine/render/drawable.h"

namespace {

constexpr int kPatience = 10;        // idle seconds that pass without a hint
constexpr int kHintsPerWorker = 10;  // after so many the worker ends with each hint, and showing it starts another
constexpr int kHintOrder = 200;

std::jthread mAutoCountTime;  // stopped and joined when it is replaced, and at exit

// False when the worker has been asked to stop.
bool sleepOneStep(const std::stop_token& stop) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  const std::chrono::milliseconds tick{ThreadManager::CountTimeDistance.load()};
  std::condition_variable_any().wait_for(lock, stop, tick, [] { return false; });
  return !stop.stop_requested();
}

}  // namespace

Ref<Object> ThreadManager::GetChangeAni() {
  if (mChangeAni) return mChangeAni;
  const Ref<Object> stage = findObject("MainCameraObject");
  if (!stage) {
    logWarning("null");
    return {};
  }
  mChangeAni = stage->find("Background/Battery/ChangeAni(Clone)");
  if (mChangeAni) {
    for (const Ref<Sprite>& part : mChangeAni->getAllInTree<Sprite>()) part->sortingOrder = kHintOrder;
  }
  return mChangeAni;
}

void ThreadManager::UpdateCountDownTime() {
  IsAgainCount = true;
  IsShowChangeBallTip = false;
  if (const Ref<Object> hint = GetChangeAni()) hint->active(false);
  StartThread();
}

void ThreadManager::ShowTip() {
  IsShowChangeBallTip = false;
  if (const Ref<Object> hint = GetChangeAni()) {
    hint->active(false);
    hint->active(true);
  }
  StartThread();
}

void ThreadManager::StartThread() {
  if (IsActiveThread) return;
  mAutoCountTime = {};
  IsActiveThread = true;
  if (!runtime::simulated()) mAutoCountTime = std::jthread(AutoCountTIme);
}

void ThreadManager::CloseThread() {
  if (!IsActiveThread) return;
  logInfo("Close Thread");
  mAutoCountTime = {};
  IsActiveThread = false;
}

void ThreadManager::mDataRecover() {
  IsActiveThread = false;
  IsAgainCount = false;
  HadCountTime = 0;
  GetExistLeadPanelStatue = false;
}

void ThreadManager::AutoCountTIme(std::stop_token stop) {
  while (IsActiveThread && sleepOneStep(stop)) countSecond();
}

void ThreadManager::countSecond() {
  if (GetExistLeadPanelStatue || PlayStartAnimation || !levelWantsHints) return;
  ++HadCountTime;
  if (IsAgainCount.exchange(false)) {
    HadCountTime = 0;
    CountShowTime = 0;
  }
  if (HadCountTime <= kPatience) return;

  HadCountTime = 0;
  // In this order, so that whoever sees the hint also sees that a new worker is needed.
  if (++CountShowTime > kHintsPerWorker) IsActiveThread = false;
  IsShowChangeBallTip = true;
}

void IdleHintFeed::onFrame() {
  ThreadManager::levelWantsHints = LevelData::LimitAmount() > 1 && GamePlay::Instance->GameStatus() != GameState::Win;
  const bool secondIsUp = tickCount() % kTicksPerSecond == 0;
  if (runtime::simulated() && ThreadManager::IsActiveThread && secondIsUp) ThreadManager::countSecond();
}

void IdleHintFeed::onDisable() { ThreadManager::levelWantsHints = false; }
