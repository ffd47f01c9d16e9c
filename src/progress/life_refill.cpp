/*
 * Computes refilled lives and clock texts from plain numbers, without touching game state.
 */
#include "progress/life_refill.h"

#include <fmt/core.h>

#include <algorithm>

LifeClock afterAbsence(LifeClock clock, double seconds, float period, int cap) {
  if (clock.timer <= 0) clock.timer = period;
  clock.timer -= float(std::max(seconds, 0.0));
  // With 100 seconds left, a period of 300 and 450 seconds away, the timer goes from -350 to -50
  // to 250, which gives two lives.
  while (clock.timer <= kLifeDueAt && clock.lives < cap) {
    ++clock.lives;
    clock.timer += period;
  }
  return clock;
}

std::string minutesAndSeconds(double seconds) {
  const auto whole = static_cast<long long>(std::max(seconds, 0.0));
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}
