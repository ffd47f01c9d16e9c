/*
 * Serves the game to another program over standard input and output. The options are parsed into a
 * DriverOptions, from which serve makes the one Driver; then each line read is run as a command
 * and answered with one line of JSON, until the input ends or the game asks to quit. With
 * --ledger, a PlayLedger is attached to that driver for the whole session.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/autoplay/play_ledger.h"
#include "drive/commands.h"
#include "engine/core/runtime.h"

namespace {

// The highest level that --level accepts: 110 passes and 111 is refused.
constexpr int kLastLevel = 110;

void serve(const DriverOptions& options, bool keepsALedger) {
  Driver driver(options);
  // Declared after the driver and before the ledger, so that the ledger goes first and the driver
  // last; the ledger is given both.
  autoplay::Outcome found;
  std::optional<autoplay::PlayLedger> ledger;
  if (keepsALedger) ledger.emplace(driver, found, true);
  // The quit request is tested before getline, which would otherwise block for a line that may
  // never come.
  for (std::string line; !runtime::quitRequested() && std::getline(std::cin, line);) {
    if (trimmed(line).empty()) continue;
    const nlohmann::json reply = runCommand(driver, line);
    // Quits before the reply goes out, so a client that has read it knows that quit has run.
    if (runtime::quitRequested()) driver.quit();
    // Bytes that are not valid UTF-8 are replaced, as dump would throw on them by default. endl
    // flushes, without which a client waiting on a pipe might not see its reply.
    std::cout << reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
  }
}

}  // namespace

int main(int argc, char** argv) try {
  DriverOptions options;
  CLI::App parser("Runs Popcomb without a window: one command a line in, one line of JSON out.", "popcomb-drive");
  addGameOptions(parser, options.game);
  parser.add_option("--seed", options.seed, "The same seed and input give the same game");
  parser.add_option("--now", options.now, "The wall clock at the start")->capture_default_str();
  parser.add_option("--levels", options.levels, "Level files that replace the shipped ones")
      ->check(CLI::ExistingDirectory);
  parser.add_option("--level", options.level, "Start in this level")->check(CLI::Range(1, kLastLevel));
  parser.add_flag("--tutorial", options.tutorial, "That level's tutorial has not been seen yet");
  parser.add_flag("--sound", options.sound, "Play to the audio device that SDL_AUDIODRIVER chooses");
  bool keepsALedger = false;
  parser.add_flag("--ledger", keepsALedger,
      "Report as faults the boosters paid for that neither take effect nor come back, and a panel stack that hides "
      "its top, holds a panel twice or leaves the back key dead, and a release that shoots nothing though the level "
      "was ready and the aim showed a cell, as the playtest players do");
  int status = 0;
  // When parsing says not to go on, no driver is made and the status it set is returned.
  if (parseOptions(parser, argc, argv, status)) serve(options, keepsALedger);
  return status;
} catch (const std::exception& error) {
  fmt::print(stderr, "popcomb-drive: {}\n", error.what());
  return 1;
}
