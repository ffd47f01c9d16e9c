#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "drive/driver.h"
#include "drive/temporary_folder.h"
#include "engine/core/fault.h"

// Runs an earlier session of the game in a process of its own, which ends as if killed: nothing is closed.
// Its failed expectations and faults fail the test; give it the data folder that the later session uses.
inline void runAndKill(const DriverOptions& options, const std::function<void(Driver&)>& session) {
  const pid_t child = fork();
  if (child == 0) {
    Driver game(options);
    session(game);
    _exit(engine::faults::count() == 0 && !testing::Test::HasFailure() ? 0 : 1);
  }
  int status = 1;
  waitpid(child, &status, 0);
  ASSERT_EQ(status, 0) << "the earlier session failed or had a fault";
}

// Options for sessions that follow one another on the same data folder.
inline DriverOptions keptIn(const TemporaryFolder& data) {
  DriverOptions options;
  options.game.dataDir = data.path();
  return options;
}
