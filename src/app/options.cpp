/*
 * Declares the command line of the game and turns its outcome into filled Options or an exit
 * status. The parser keeps references to the Options it was given, so they must outlive the
 * parsing. Values are checked while parsing, and a bad one surfaces as a CLI::ParseError that
 * parseOptions() catches.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "engine/core/strings.h"

namespace {

constexpr int kWidth = 720;
constexpr int kLeastHeight = 1280;
constexpr int kGreatestHeight = 1600;
constexpr int kUsageError = 2;

engine::Vec2 parseSize(const std::string& text) {
  const std::vector<std::string> sides = engine::split(text, 'x');
  // An unreadable height becomes 0 and fails the lower bound, so "720x1280" passes while
  // "720xtall" is refused.
  const int height = engine::parseInt(sides.back()).value_or(0);
  if (sides.size() != 2 || engine::parseInt(sides.front()) != kWidth || height < kLeastHeight ||
      height > kGreatestHeight) {
    throw CLI::ValidationError("--size", "must be from 720x1280 to 720x1600");
  }
  return {kWidth, height};
}

std::string checkServer(const std::string& text) {
  // CLI11 takes an empty result as valid. The last colon splits host from port: "localhost:8080"
  // gives 8080, while "localhost" and ":8080" give 0 and are refused.
  const std::size_t colon = text.rfind(':');
  const int port = colon == text.npos || colon == 0 ? 0 : engine::parseInt(text.substr(colon + 1)).value_or(0);
  return port >= 1 && port <= UINT16_MAX ? "" : "must be HOST:PORT";
}

}  // namespace

void addGameOptions(CLI::App& parser, Options& options) {
  parser.set_version_flag("--version", "Popcomb " POPCOMB_VERSION);
  parser.add_option("--data-dir", options.dataDir, "Where progress is kept")->option_text("DIR");
  parser
      .add_option_function<std::string>(
          "--size", [&options](const std::string& text) { options.size = parseSize(text); },
          "The screen that the game sees, from 720x1280 to 720x1600")
      ->option_text("WxH");
  parser.add_option("--server", options.server, "Use this game server instead of the local one")
      ->check(checkServer)
      ->option_text("HOST:PORT");
  parser.add_flag("--offline", options.offline, "Make every network request fail");
  parser.add_flag("--verbose", options.verbose, "Also print the log");
}

bool parseOptions(CLI::App& parser, int argc, char** argv, int& exitStatus) {
  parser.failure_message([](const CLI::App* app, const CLI::Error& error) {
    return app->get_name() + ": " + error.what() + " (see --help)\n";
  });
  try {
    parser.parse(argc, argv);
    return true;
  } catch (const CLI::ParseError& error) {
    // Help and version requests also arrive as exceptions, for which exit() prints the text and
    // returns 0. Its other codes are folded into one.
    exitStatus = parser.exit(error) == 0 ? 0 : kUsageError;
    return false;
  }
}
