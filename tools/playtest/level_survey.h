#pragma once

#include <vector>

#include "drive/driver.h"

struct SurveyOptions {
  DriverOptions driver;     // the seeds start at its seed
  std::vector<int> levels;  // in order; all when empty
  int seeds = 1;
  int jobs = 1;  // how many plays run at once
  bool json = false;
  bool quickFire = false;     // plays as a quick player who presses again and again, also while a shot flies
  bool asRecorded = false;    // that quick player takes boosters as the kept quick replays were recorded
  bool outrunsMoves = false;  // some play must shoot every move left before +5 moves arrive, and then its last move
};

// Plays each level with each seed and prints how it went. False when anything went wrong other than losing.
bool surveyLevels(const SurveyOptions& options);
