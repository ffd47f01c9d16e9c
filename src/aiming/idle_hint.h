#pragma once

#include <atomic>
#include <stop_token>

#include "common/prelude.h"

// Counts idle seconds on a worker thread and raises a flag when the player should be shown how to swap bubbles.
// The worker touches nothing but atomics; the hint itself is played on the main thread.
class ThreadManager {
 public:
  // Either of these pauses the count.
  static inline std::atomic<bool> GetExistLeadPanelStatue = false;  // a tutorial is open or a booster armed
  static inline std::atomic<bool> PlayStartAnimation = false;
  // The worker's tick, in milliseconds.
  static inline std::atomic<int> CountTimeDistance = 1000;

  static bool GetShowCHangeBallTipStatue() { return IsShowChangeBallTip; }
  static void ShowTip();
  // The player has acted: hides the hint and counts anew.
  static void UpdateCountDownTime();
  static void StartThread();
  static void CloseThread();
  static void mDataRecover();
  static Ref<Object> GetChangeAni();

 private:
  friend class IdleHintFeed;

  static void AutoCountTIme(std::stop_token stop);
  static void countSecond();

  static inline Ref<Object> mChangeAni;
  static inline std::atomic<bool> levelWantsHints = false;
  static inline std::atomic<bool> IsActiveThread = false;
  static inline std::atomic<bool> IsAgainCount = false;
  static inline std::atomic<bool> IsShowChangeBallTip = false;
  static inline std::atomic<int> HadCountTime = 0;
  static inline std::atomic<int> CountShowTime = 0;
};

// Stands in the level and tells the worker whether a hint makes sense. A simulated run has no worker, and this counts
// the seconds in its place.
class IdleHintFeed final : public Component {
 private:
  void onFrame() override;
  void onDisable() override;
};
