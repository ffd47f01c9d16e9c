#pragma once

#include <string>

// A life arrives when this many seconds are left on its timer.
inline constexpr float kLifeDueAt = 1;

struct LifeClock {
  int lives = 0;
  float timer = 0;  // seconds to the next life; 0 when it has not been started
};

// One life for each period of the absence, up to the cap. What is left of a period carries over.
LifeClock afterAbsence(LifeClock clock, double seconds, float period, int cap);

// "04:59", or "180:00". Less than nothing is "00:00".
std::string minutesAndSeconds(double seconds);
