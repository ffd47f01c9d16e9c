/*
 * Plays a set of levels with a run of seeds and turns the outcomes into a table, an optional JSON
 * report and a verdict. surveyLevels() numbers the plays and hands them to runInProcesses();
 * playOnce() returns its result as a JSON string, and a play that crashed has none. Survey::add()
 * folds each result into a record per level and into the totals, which the printers and clean()
 * read once the pool has returned. A key that playOnce() writes must keep its name in add().
 */
#include "playtest/level_survey.h"

#include <unistd.h>

#include <array>
#include <numeric>

#include <nlohmann/json.hpp>

#include "board/level_data.h"
#include "drive/autoplay/player.h"
#include "drive/autoplay/quick_fire.h"
#include "playtest/process_pool.h"

namespace {

using json = nlohmann::ordered_json;
using autoplay::kPlayFaults;
using autoplay::PlayFault;

// Only wins reach the two lists, and both stay sorted, so their size is the number of wins and
// their middle is the median.
struct LevelRecord {
  int plays = 0;
  int threeStars = 0;
  std::vector<int> winningShots;
  std::vector<int> winningScores;
};

struct Totals {
  int shots = 0;
  int judged = 0;
  int movesOutrun = 0;
  // Runs parallel to kPlayFaults: the same index stands for the same fault.
  std::array<int, kPlayFaults.size()> playFaults{};
  int stuck = 0;
  int faults = 0;
};

// The fair player waits for each shot to land and takes no booster: it looks only for some of the faults.
bool looksFor(const PlayFault& fault, const SurveyOptions& survey) { return survey.quickFire || fault.fairPlayerLooks; }

std::string playOnce(const DriverOptions& options, const SurveyOptions& survey) {
  Driver driver(options);
  autoplay::Outcome outcome;
  try {
    const auto style = survey.asRecorded ? autoplay::QuickStyle::AsRecorded : autoplay::QuickStyle::HuntsTrouble;
    outcome = survey.quickFire ? autoplay::playLevelQuickly(driver, style) : autoplay::playLevel(driver);
  } catch (const DriveError&) {
    // The assignment did not happen, so outcome still holds its initial values: a stuck play
    // reports none of the progress it made.
    outcome.stuck = true;
  }
  // Quitting comes before the faults are counted, so that one reported on the way out is in the
  // result too.
  driver.quit();
  json result{{"won", outcome.won}, {"stuck", outcome.stuck}, {"score", outcome.score}, {"stars", outcome.stars},
      {"shots", outcome.shots}, {"faults", faults::count()}, {"messages", faults::firstMessages()}};
  if (survey.quickFire) result.update({{"judged", outcome.judged}, {"moves_outrun", outcome.movesOutrun}});
  for (const PlayFault& fault : kPlayFaults) {
    // count points to the member of Outcome that holds this fault. Faults that the player does not
    // look for stay out of the result, and add() reads them as 0.
    if (looksFor(fault, survey)) result[fault.key] = outcome.*fault.count;
  }
  return result.dump();
}

// Needs a sorted list. An even length gives the upper of the two middle values: {20, 24, 27, 31}
// gives index 2, so 27.
int median(const std::vector<int>& sorted) { return sorted.empty() ? 0 : sorted[sorted.size() / 2]; }

class Survey {
 public:
  explicit Survey(const SurveyOptions& options) : options_(options) {}

  void add(const DriverOptions& play, const std::optional<std::string>& result) {
    // Makes the record on a level's first result, so a level whose plays all crash still gets its
    // row in the table.
    LevelRecord& record = levels_[play.level];
    ++record.plays;
    const auto complain = [&](const std::string& what) {
      fmt::print("level {} seed {}: {}\n", play.level, play.seed, what);
    };
    if (!result) {
      ++totals_.faults;
      return complain("crashed");
    }

    const json outcome = json::parse(*result);
    totals_.shots += outcome["shots"].get<int>();
    totals_.judged += outcome.value("judged", 0);
    totals_.movesOutrun += outcome.value("moves_outrun", 0);
    for (size_t index = 0; index < kPlayFaults.size(); ++index) {
      const int count = outcome.value(kPlayFaults[index].key, 0);
      totals_.playFaults[index] += count;
      if (count != 0) complain(kPlayFaults[index].complaint);
    }
    totals_.stuck += outcome["stuck"].get<bool>();
    totals_.faults += outcome["faults"].get<int>();
    if (outcome["stuck"]) complain("stuck");
    if (outcome["faults"] != 0) complain(outcome["messages"][0]);
    if (!outcome["won"]) return;

    record.threeStars += outcome["stars"] == 3;
    // upper_bound places a value after its equals, so duplicates are kept: 18 put into {15, 18,
    // 22} gives {15, 18, 18, 22}.
    const auto insertSorted = [](std::vector<int>& list, int value) {
      list.insert(std::ranges::upper_bound(list, value), value);
    };
    insertSorted(record.winningShots, outcome["shots"]);
    insertSorted(record.winningScores, outcome["score"]);
  }

  void printTable() const {
    fmt::print("level  plays   wins  3 stars  shots  score   (medians of the wins)\n");
    for (const auto& [level, record] : levels_) {
      fmt::print("{:5} {:6} {:6} {:8} {:6} {:6}\n", level, record.plays, record.winningShots.size(), record.threeStars,
          median(record.winningShots), median(record.winningScores));
    }
    fmt::print("{} shots", totals_.shots);
    if (options_.quickFire) {
      fmt::print(", {} judged as they landed, {} last moves taken after +5 moves were outrun by every move left",
          totals_.judged, totals_.movesOutrun);
    }
    for (size_t index = 0; index < kPlayFaults.size(); ++index) {
      if (looksFor(kPlayFaults[index], options_))
        fmt::print(", {} {}", totals_.playFaults[index], kPlayFaults[index].inTotals);
    }
    fmt::print(", {} stuck, {} faults\n", totals_.stuck, totals_.faults);
  }

  void printJson() const {
    json levels = json::array();
    for (const auto& [level, record] : levels_) {
      levels.push_back({{"level", level}, {"plays", record.plays}, {"wins", record.winningShots.size()},
          {"three_stars", record.threeStars}, {"winning_shots", record.winningShots},
          {"winning_scores", record.winningScores}});
    }
    json report{{"levels", levels}, {"shots", totals_.shots}};
    if (options_.quickFire) report.update({{"judged", totals_.judged}, {"moves_outrun", totals_.movesOutrun}});
    for (size_t index = 0; index < kPlayFaults.size(); ++index) {
      if (looksFor(kPlayFaults[index], options_)) report[kPlayFaults[index].key] = totals_.playFaults[index];
    }
    report.update({{"stuck", totals_.stuck}, {"faults", totals_.faults}});
    fmt::print("{}\n", report.dump());
  }

  // A survey that is to play a case proves nothing when no play reached it.
  bool clean() const {
    if (options_.outrunsMoves && totals_.movesOutrun == 0) {
      fmt::print("no play shot every move left before +5 moves arrived and then came down to its last move\n");
      return false;
    }
    return std::ranges::all_of(totals_.playFaults, [](int count) { return count == 0; }) && totals_.stuck == 0 &&
           totals_.faults == 0;
  }

 private:
  // A reference, so the options must outlive the survey, as they do in surveyLevels().
  const SurveyOptions& options_;
  std::map<int, LevelRecord> levels_;
  Totals totals_;
};

}  // namespace

bool surveyLevels(const SurveyOptions& options) {
  std::vector<int> levels = options.levels;
  if (levels.empty()) {
    levels.resize(LevelData::MaxLevel);
    std::iota(levels.begin(), levels.end(), 1);
  }
  const int plays = int(levels.size()) * options.seeds;
  // Jobs go through all seeds of one level before the next. With levels {23, 25} and 3 seeds, job
  // 4 plays index 4 / 3 = 1, level 25, with the first seed plus 4 % 3 = 1. Both callbacks below
  // ask for the same job, so the answer must not change between calls.
  const auto optionsOf = [&options, &levels](int job) {
    DriverOptions play = options.driver;
    play.level = levels[job / options.seeds];
    play.seed += job % options.seeds;
    return play;
  };

  Survey survey(options);
  int done = 0;
  runInProcesses(
      plays, options.jobs, [&](int job) { return playOnce(optionsOf(job), options); },
      [&](int job, const std::optional<std::string>& result) {
        survey.add(optionsOf(job), result);
        // The carriage return lets the next count overwrite this one, which suits a terminal but
        // not a redirected log.
        if (isatty(STDERR_FILENO)) fmt::print(stderr, "{} of {} played\r", ++done, plays);
      });
  survey.printTable();
  if (options.json) survey.printJson();
  return survey.clean();
}
