/*
 * Plays each seed's save through one start of the game after another and sums up what went wrong.
 * There are two layers of processes, one for each seed and inside it one for each start, so a
 * crash in a start leaves the save's report intact. Reports travel up as JSON text, and both
 * layers merge them with the same function.
 */
#include "playtest/monkey_survey.h"

#include <nlohmann/json.hpp>

#include "board/level_data.h"
#include "common/boost_type.h"
#include "drive/level_access.h"
#include "drive/temporary_folder.h"
#include "engine/core/runtime.h"
#include "online/unsent_changes.h"
#include "playtest/monkey/checkup.h"
#include "playtest/monkey/mishaps.h"
#include "playtest/monkey/monkey.h"
#include "playtest/process_pool.h"
#include "progress/game_data.h"

// Reading a report back throws if a listed key is absent, so both directions depend on this one
// list. A new field has to be added here and in the summing below.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(MonkeyReport, minutes, starts, stuck, faults, complaints)

namespace {

using nlohmann::json;

constexpr float kSecondsBetweenCheckups = 240;
constexpr double kLongestAbsence = 30 * 3600;
constexpr int kLastEarlyLevel = 20;  // by then every feature of the map has been introduced

void add(MonkeyReport& sum, const std::optional<std::string>& result, const std::string& label) {
  // A missing result still counts as one fault, which makes the sum unclean, but it adds no
  // minutes and no start.
  const MonkeyReport part =
      result ? json::parse(*result).get<MonkeyReport>() : MonkeyReport{.faults = 1, .complaints = {"crashed or hung"}};
  sum.minutes += part.minutes;
  sum.starts += part.starts;
  sum.stuck += part.stuck;
  sum.faults += part.faults;
  // Labels pile up from the inside out, as in "seed 7, start 2: crashed or hung".
  for (const std::string& complaint : part.complaints) sum.complaints.push_back(label + complaint);
}

void storeSomePlayer(Hands& hands) {
  // Leaves the save empty, so some runs begin as a new player.
  if (hands.chance(0.15f)) return;
  const int level = 1 + hands.dice.below(1, hands.chance(0.4f) ? kLastEarlyLevel : LevelData::MaxLevel);
  prepareToEnterLevel(level, true);
  prefs::setInt("Gems", hands.oneOf(std::array{0, 150, 5000}));
  unsentChanges::markCoins();
  // So that the boosters are there to be used at any moment, the last moves included.
  for (const BoostType booster : {BoostType::FiveBallsBoost, BoostType::ColorBallBoost, BoostType::FireBallBoost})
    GetGameData::AddGamePropData(booster, hands.oneOf(std::array{0, 2, 20}));
}

// From one start of the game until it is closed, the time is up or the monkey is stuck.
MonkeyReport playOneStart(const DriverOptions& options, bool isFirst, float minutes) {
  Driver driver(options);
  Hands hands(driver, options.seed);
  if (isFirst) storeSomePlayer(hands);
  if (hands.chance(0.3f)) breakSomething(hands);
  driver.boot();

  MonkeyReport report{.starts = 1};
  const auto secondsLeft = [&] { return runtime::quitRequested() ? 0 : minutes * 60 - gameTime(); };
  try {
    while (secondsLeft() > 0) {
      // With 10 minutes left, this plays about 240, 240 and 120 seconds, with a checkup after each
      // stretch.
      monkeyAround(hands, std::min(secondsLeft(), kSecondsBetweenCheckups));
      if (!runtime::quitRequested()) checkThatTheGameIsPlayable(hands);
    }
  } catch (const DriveError& error) {
    report.stuck = 1;
    report.complaints.push_back(fmt::format("stuck at {:.0f} s: {}", gameTime(), error.what()));
  }
  driver.quit();

  report.minutes = gameTime() / 60;
  report.faults = faults::count();
  // The set sorts the messages and drops repeats, so there can be fewer complaints than faults.
  const std::set<std::string> distinct(faults::firstMessages().begin(), faults::firstMessages().end());
  report.complaints.insert(report.complaints.end(), distinct.begin(), distinct.end());
  return report;
}

MonkeyReport playOneSave(DriverOptions options, float minutes) {
  const TemporaryFolder folder;
  Random dice(options.seed);
  options.game.dataDir = folder.path();
  if (dice.below(0, 4) == 0) options.game.size.y = 1600;

  MonkeyReport report;
  while (report.minutes < minutes && report.clean()) {
    // Each start gets a fresh seed drawn from the save's own dice, so the sequence of seeds
    // follows from the save's seed.
    options.seed = std::uint64_t(dice.below(0, std::numeric_limits<int>::max()));
    // Only the first start may store a player; later ones continue from the same folder. If 12 of
    // 30 minutes are used, the next start gets 18.
    const auto play = [&] { return json(playOneStart(options, report.starts == 0, minutes - report.minutes)).dump(); };
    add(report, runInProcess(play), fmt::format("start {}: ", report.starts + 1));
    // The clock moves on by up to 30 hours between starts.
    options.now = DateTime::parse(options.now)->plusSeconds(dice.between(0, kLongestAbsence)).text();
  }
  return report;
}

}  // namespace

void MonkeyReport::print(bool withJson) const {
  for (const std::string& complaint : complaints) fmt::print("{}\n", complaint);
  fmt::print("{:.0f} minutes of game time in {} starts, {} stuck, {} faults\n", minutes, starts, stuck, faults);
  if (withJson) fmt::print("{}\n", json{{"minutes", minutes}, {"stuck", stuck}, {"faults", faults}}.dump());
}

MonkeyReport surveyWithMonkey(const MonkeyOptions& options) {
  MonkeyReport report;
  runInProcesses(
      options.seeds, options.jobs,
      [&](int job) {
        DriverOptions save = options.driver;
        save.seed += job;
        return json(playOneSave(save, options.minutes)).dump();
      },
      [&](int job, const std::optional<std::string>& result) {
        // Runs in the parent process, so the sum needs no lock. Seeds are added in the order they
        // finish.
        add(report, result, fmt::format("seed {}, ", options.driver.seed + job));
      });
  return report;
}
