#pragma once

#include <string>

#include "common/prelude.h"

// A honey pot at the bottom of the view: it scores and removes the bubbles that fall into it.
class Pot final : public Component {
 public:
  static constexpr Vec2 kSplashOffset{-0.35f, 0.9f};  // from the cup to where its splash is put

  int score = 0;
  std::string splashPrefab;
  float ShowTextScale = 0.7f;

 private:
  void onContact(const Contact& contact) override;
  void PlaySplash(Object& bubble, Vec2 point);
  void flashBanner() const;
  Vec2 scorePlace(Vec2 point);

  float lastScoreAt_ = -1;
  int pile_ = 0;
};

// Scores of bubbles that fall into one cup close together are stacked, so that two of them never read as one
// number: the next one stands a step above the last while that is still rising, and back on the cup once it has gone.
constexpr int scoreStackLevel(float secondsSinceLast, int lastLevel) {
  constexpr float kStillRising = 0.45f;
  constexpr int kTallest = 3;
  return secondsSinceLast < kStillRising ? (lastLevel + 1) % kTallest : 0;
}

// What a bubble earns in a cup of that value after bouncing off bees of the first and the second stage.
constexpr int cupScore(int cupValue, int valueFactor, int firstStageHits, int secondStageHits) {
  constexpr int kLandingPoints = 50;
  constexpr int kPointsPerBee = 50;
  const int multiplier = secondStageHits > 0 ? 2 * secondStageHits : 1;
  return multiplier * (kPointsPerBee * firstStageHits + cupValue * valueFactor + kLandingPoints);
}
