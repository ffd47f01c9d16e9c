#pragma once

#include "engine/animation/tween.h"

namespace engine {

struct TweenRun {
  // What a tween writes, so that a newer one can take it over.
  enum Property : unsigned { kNone = 0, kX = 1, kY = 2, kPosition = kX | kY, kScale = 4, kRotation = 8, kAlpha = 16 };

  // Shows the state at an eased progress, which may overshoot 0 and 1.
  using Apply = std::function<void(float)>;

  // Reads the start values; called when the delay is over.
  static Tween start(const Entity& target, unsigned properties, float seconds, std::function<Apply()> begin);

  Identity target;
  unsigned properties = kNone;
  float seconds = 0;
  float delay = 0;
  int loops = 1;
  bool backAndForth = false;
  Ease ease = Ease::OutQuad;
  std::function<Apply()> begin;
  Apply apply;
  std::vector<Action> completions;

  int ticksRun = 0;
  std::int64_t advancedAt = -1;
  bool takenOver = false;
  bool over = false;
};

}  // namespace engine
