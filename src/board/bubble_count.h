#pragma once

#include <algorithm>
#include <unordered_set>

#include "common/prelude.h"

// The bubbles left to clear.
class CleanBallData {
 public:
  static int UIBallNumber() { return mUIBallNumber; }
  static void UIBallNumber(int count) { mUIBallNumber = std::max(count, 0); }
  static void CleanBallNumber();

  // Counts a bubble of the level file.
  static void countFieldBubble(Ref<Object> bubble);
  // Counts a shot that has attached, or takes a bubble off: once, and only if it was counted.
  static void UpdateBallNumber(Ref<Object> bubble, bool IsAdd);

 private:
  static inline int mUIBallNumber = 0;
  static inline std::unordered_set<Ref<Object>> counted;
};

// On "-Ball": corrects the count now and then, and removes bubbles that stay invisible.
class AutoCheckBallsNumber final : public Component {
 private:
  void onFrame() override;
  void recount();
  void removeInvisibleBubbles();

  float countTime = 0;
  float mCheckError_time = 0;
  std::unordered_set<Ref<Object>> ErrorObject;  // seen invisible before
};
