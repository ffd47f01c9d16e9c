/*
 * Reads the command line and starts one of two surveys: levels played by an automatic player, or
 * the whole game under a monkey that acts at random. The parser writes straight into one
 * SurveyOptions, whose driver options, seeds and jobs serve both. The exit status is 0 for a clean
 * survey and 1 for an unclean one or an exception.
 */
#include <CLI/CLI.hpp>

#include "board/level_data.h"
#include "playtest/level_survey.h"
#include "playtest/monkey_survey.h"
#include "playtest/process_pool.h"

namespace {

// Levels and ranges of them, separated by commas: "23,25,40-45".
void parseLevels(const std::string& text, SurveyOptions& options) {
  // A part without a dash has one end, which is then both first and last: "23" adds level 23, and
  // "40-45" adds six levels. Text that is no number becomes 0 and fails the check, as does a range
  // that runs backwards. A level named twice is added twice.
  for (const std::string& part : split(text, ',')) {
    const std::vector<std::string> ends = split(part, '-');
    const int first = parseInt(ends.front()).value_or(0);
    const int last = parseInt(ends.back()).value_or(0);
    if (ends.size() > 2 || first < 1 || last < first || last > LevelData::MaxLevel) {
      throw CLI::ValidationError(
          "--levels", fmt::format("must be levels or ranges within 1-{}, separated by commas", LevelData::MaxLevel));
    }
    for (int level = first; level <= last; ++level) options.levels.push_back(level);
  }
}

}  // namespace

int main(int argc, char** argv) try {
  SurveyOptions survey;
  // Set before parsing, so that it stands when --jobs is absent.
  survey.jobs = allCores();
  float monkeyMinutes = 0;

  CLI::App parser("Plays Popcomb's levels as a fair player would, and says how it went.", "popcomb-playtest");
  parser
      .add_option_function<std::string>(
          "--levels", [&](const std::string& text) { parseLevels(text, survey); },
          "Levels or ranges, separated by commas; all unless given")
      ->option_text("FIRST-LAST,...");
  parser.add_option("--monkey", monkeyMinutes, "Instead, act at random in the whole game for that long with each seed")
      ->option_text("MINUTES")
      ->check(CLI::PositiveNumber)
      ->excludes("--levels");
  parser
      .add_flag("--quick-fire", survey.quickFire,
          "Play as a quick player: press and release every few ticks at random, also while a shot flies")
      ->excludes("--monkey");
  parser
      .add_flag("--as-recorded", survey.asRecorded,
          "With --quick-fire: take only a rainbow or fire bubble now and then, never fire flat and never +5 moves, "
          "as the quick plays kept as replays were recorded")
      ->needs("--quick-fire");
  parser
      .add_flag("--outruns-moves", survey.outrunsMoves,
          "With --quick-fire: fail unless some play shoots every move left before +5 moves arrive, and then comes "
          "down to its last move")
      ->needs("--quick-fire");
  parser.add_flag("--verbose", survey.driver.game.verbose, "Show the game's log, with every act of the monkey");
  parser.add_option("--seeds", survey.seeds, "Plays of each level, or runs of the monkey")->check(CLI::PositiveNumber);
  parser.add_option("--jobs", survey.jobs, "How many plays run at once; as many as there are cores unless given")
      ->check(CLI::PositiveNumber);
  parser.add_option("--first-seed", survey.driver.seed, "The seed of the first play")->capture_default_str();
  parser.add_option("--level-files", survey.driver.levels, "Level files that replace the shipped ones")
      ->check(CLI::ExistingDirectory);
  parser.add_flag("--json", survey.json, "End with one line of JSON");
  int status = 0;
  if (!parseOptions(parser, argc, argv, status)) return status;
  // Zero means that --monkey was not given, since its check refuses anything that is not positive.
  // This branch returns before the game is taken offline below, as the monkey's server errors are
  // skipped in an offline game.
  if (monkeyMinutes > 0) {
    const MonkeyReport report = surveyWithMonkey({survey.driver, monkeyMinutes, survey.seeds, survey.jobs});
    report.print(survey.json);
    return report.clean() ? 0 : 1;
  }
  // The server has no say in how a level goes, and signing in takes longer than playing one.
  survey.driver.game.offline = true;
  return surveyLevels(survey) ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "popcomb-playtest: {}\n", error.what());
  return 1;
}
