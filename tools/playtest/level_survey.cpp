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
using autoplay::kShotFaults;
using autoplay::ShotFault;

struct LevelRecord {
  int plays = 0;
  int threeStars = 0;
  std::vector<int> winningShots;
  std::vector<int> winningScores;
};

struct Totals {
  int shots = 0;
  int judged = 0;
  std::array<int, kShotFaults.size()> shotFaults{};
  int stuck = 0;
  int faults = 0;
};

std::string playOnce(const DriverOptions& options, const SurveyOptions& survey) {
  Driver driver(options);
  autoplay::Outcome outcome;
  try {
    const auto style = survey.fewBoosters ? autoplay::QuickHand::Plain : autoplay::QuickHand::HuntsBlasts;
    outcome = survey.quickFire ? autoplay::playLevelQuickly(driver, style) : autoplay::playLevel(driver);
  } catch (const DriveError&) {
    outcome.stuck = true;
  }
  driver.quit();
  json result{{"won", outcome.won}, {"stuck", outcome.stuck}, {"score", outcome.score}, {"stars", outcome.stars},
      {"shots", outcome.shots}, {"judged", outcome.judged}, {"faults", faults::count()},
      {"messages", faults::firstMessages()}};
  for (const ShotFault& fault : kShotFaults) result[fault.key] = outcome.*fault.count;
  return result.dump();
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
    totals_.judged += outcome["judged"].get<int>();
    for (size_t index = 0; index < kShotFaults.size(); ++index) {
      const int count = outcome[kShotFaults[index].key];
      totals_.shotFaults[index] += count;
      if (count != 0) complain(kShotFaults[index].complaint);
    }
    totals_.stuck += outcome["stuck"].get<bool>();
    totals_.faults += outcome["faults"].get<int>();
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
    fmt::print("{} shots, {} judged as they landed", totals_.shots, totals_.judged);
    for (size_t index = 0; index < kShotFaults.size(); ++index) {
      fmt::print(", {} {}", totals_.shotFaults[index], kShotFaults[index].inTotals);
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
    json report{{"levels", levels}, {"shots", totals_.shots}, {"judged", totals_.judged}};
    for (size_t index = 0; index < kShotFaults.size(); ++index)
      report[kShotFaults[index].key] = totals_.shotFaults[index];
    report.update({{"stuck", totals_.stuck}, {"faults", totals_.faults}});
    fmt::print("{}\n", report.dump());
  }

  bool clean() const {
    return std::ranges::all_of(totals_.shotFaults, [](int count) { return count == 0; }) && totals_.stuck == 0 &&
           totals_.faults == 0;
  }

 private:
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
  const auto optionsOf = [&options, &levels](int job) {
    DriverOptions play = options.driver;
    play.level = levels[job / options.seeds];
    play.seed += job % options.seeds;
    return play;
  };

  Survey survey;
  int done = 0;
  runInProcesses(
      plays, options.jobs, [&](int job) { return playOnce(optionsOf(job), options); },
      [&](int job, const std::optional<std::string>& result) {
        survey.add(optionsOf(job), result);
        if (isatty(STDERR_FILENO)) fmt::print(stderr, "{} of {} played\r", ++done, plays);
      });
  survey.printTable();
  if (options.json) survey.printJson();
  return survey.clean();
}
