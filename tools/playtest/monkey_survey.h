#pragma once

#include "drive/driver.h"

struct MonkeyOptions {
  DriverOptions driver;  // the seeds start at its seed
  float minutes = 0;     // of game time, for each seed
  int seeds = 1;
  int jobs = 1;  // how many seeds run at once
};

struct MonkeyReport {
  float minutes = 0;
  int starts = 0;
  int stuck = 0;
  int faults = 0;  // crashes and hangs among them
  std::vector<std::string> complaints;

  bool clean() const { return stuck + faults == 0; }
  void print(bool withJson) const;
};

// Lets the monkey loose on one save for each seed. Whenever it closes the game, the game is started again.
MonkeyReport surveyWithMonkey(const MonkeyOptions& options);
