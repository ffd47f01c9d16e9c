#include "playtest/level_survey.h"

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "drive/autoplay/player.h"
#include "drive/autoplay/quick_fire.h"
#include "playtest/process_pool.h"

namespace {

using json = nlohmann::ordered_json;

struct LevelRecord {
  int plays = 0;
  int threeStars = 0;
  std::vector<int> winningShots;
  std::vector<int> winningScores;
};

struct Totals {
  int shots = 0;
  int previewMisses = 0;
  int stuck = 0;
  int faults = 0;
};

std::string playOnce(const DriverOptions& options, bool quickFire) {
  Driver driver(options);
  autoplay::Outcome outcome;
  try {
    outcome = quickFire ? autoplay::playLevelQuickly(driver) : autoplay::playLevel(driver);
  } catch (const DriveError&) {
    outcome.stuck = true;
  }
  driver.quit();
  return json{{"won", outcome.won}, {"stuck", outcome.stuck}, {"score", outcome.score}, {"stars", outcome.stars},
      {"shots", outcome.shots}, {"misses", outcome.previewMisses}, {"faults", faults::count()},
      {"messages", faults::firstMessages()}}
      .dump();
}

int median(const std::vector<int>& sorted) { return sorted.empty() ? 0 : sorted[sorted.size() / 2]; }

class Survey {
 public:
  void add(const DriverOptions& play, const std::optional<std::string>& result) {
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
    totals_.previewMisses += outcome["misses"].get<int>();
    totals_.stuck += outcome["stuck"].get<bool>();
    totals_.faults += outcome["faults"].get<int>();
    if (outcome["misses"] != 0) complain("preview miss");
    if (outcome["stuck"]) complain("stuck");
    if (outcome["faults"] != 0) complain(outcome["messages"][0]);
    if (!outcome["won"]) return;

    record.threeStars += outcome["stars"] == 3;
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
    fmt::print("{} shots, {} preview misses, {} stuck, {} faults\n", totals_.shots, totals_.previewMisses,
        totals_.stuck, totals_.faults);
  }

  void printJson() const {
    json levels = json::array();
    for (const auto& [level, record] : levels_) {
      levels.push_back({{"level", level}, {"plays", record.plays}, {"wins", record.winningShots.size()},
          {"three_stars", record.threeStars}, {"winning_shots", record.winningShots},
          {"winning_scores", record.winningScores}});
    }
    const json report{{"levels", levels}, {"shots", totals_.shots}, {"preview_misses", totals_.previewMisses},
        {"stuck", totals_.stuck}, {"faults", totals_.faults}};
    fmt::print("{}\n", report.dump());
  }

  bool clean() const { return totals_.previewMisses + totals_.stuck + totals_.faults == 0; }

 private:
  std::map<int, LevelRecord> levels_;
  Totals totals_;
};

}  // namespace

bool surveyLevels(const SurveyOptions& options) {
  const int plays = (options.lastLevel - options.firstLevel + 1) * options.seeds;
  const auto optionsOf = [&options](int job) {
    DriverOptions play = options.driver;
    play.level = options.firstLevel + job / options.seeds;
    play.seed += job % options.seeds;
    return play;
  };

  Survey survey;
  int done = 0;
  runInProcesses(
      plays, options.jobs, [&](int job) { return playOnce(optionsOf(job), options.quickFire); },
      [&](int job, const std::optional<std::string>& result) {
        survey.add(optionsOf(job), result);
        if (isatty(STDERR_FILENO)) fmt::print(stderr, "{} of {} played\r", ++done, plays);
      });
  survey.printTable();
  if (options.json) survey.printJson();
  return survey.clean();
}
