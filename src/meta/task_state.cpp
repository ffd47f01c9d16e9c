/*
 * Keeps the player's place in the line tasks and the daily task in the preferences, where all task
 * views read it. Reading today's task is also what turns the day: GetDayTaskID compares the stored
 * start with the clock and, on a new day, draws a task and resets the tallies and the claimed
 * flag. Whoever needs those two for today must therefore have called it first.
 */
#include "meta/task_state.h"

#include "board/game_constants.h"
#include "board/level_data.h"
#include "meta/stored_time.h"
#include "meta/task_table.h"
#include "progress/game_data.h"
#include "shell/levels_map.h"
#include "shell/switches.h"
#include "specials/collect_tally.h"

namespace taskState {
namespace {

constexpr const char* kLineTaskKey = "LineTaskID";
constexpr const char* kDayTaskKey = "DayTaskID";
constexpr const char* kDayStartKey = "DayTaskTime";
constexpr const char* kClaimedKey = "Day_HadClickClaim";
constexpr const char* kFirstPressKey = "IsGetDayTaskFristID";
constexpr const char* kLastDrawKey = "LastDayTaskID";
constexpr int kLineTasksToForget = 3;

constexpr int kNewcomersDayTask = 203;
constexpr int DayTaskDistanceTime = 5;  // minutes in a test build's day

std::string lineClaimedKey(int id) { return fmt::format("LineTask_{}", id); }

bool flag(const std::string& key) {
  // The first read writes "false", so the key exists from then on.
  if (prefs::getString(key).empty()) prefs::setString(key, "false");
  return contains(prefs::getString(key), "true");
}

bool IsNewTime() {
  const std::optional<DateTime> start = storedTime(kDayStartKey);
  if (!start) return true;
  // Stamps are compared with "later than", so setting the clock back to an earlier day does not
  // begin a new one.
  return GameConfiguration::Version_Debug ? secondsLeftInDay() <= 0 : DateTime::now().dayStamp() > start->dayStamp();
}

void beginDay() {
  const int id = IsGetDayTaskFristID() ? mGameDate::TaskSystem::GetDayTaskID() : kNewcomersDayTask;
  // The task and its start are stored together; a start left old would make the next read draw
  // again.
  prefs::setString(kDayTaskKey, std::to_string(id));
  storeNow(kDayStartKey);
}

}  // namespace

int GetLineTaskID() {
  if (prefs::getInt(kLineTaskKey) <= 0) GetLineTaskID(mGameDate::TaskSystem::kFirstLineTask);
  return prefs::getInt(kLineTaskKey);
}

void GetLineTaskID(int id) { prefs::setInt(kLineTaskKey, id); }

bool GetLineTaskIDStatue(int id) { return flag(lineClaimedKey(id)); }

void SetLineTaskIDStatue(int id) { prefs::setString(lineClaimedKey(id), "true"); }

int GetUnLockManLevel() {
  const int reached = LevelsMap::GetLastestReachedLevel();
  const int last = LevelManage::Instance().GameMaxLevel;
  // The level reached is not yet completed: reaching 8 means 7 are done. At the last level that no
  // longer tells, so its stars decide.
  if (reached < last) return reached - 1;
  return MGameDataInfo::GetStarForLevel(last) > 0 ? last : last - 1;
}

int GetDayTaskID() {
  if (prefs::getString(kDayTaskKey).empty()) {
    // With no task stored yet, only the draw is made; the tallies and the claimed flag stay as
    // they are.
    beginDay();
  } else if (IsNewTime()) {
    beginDay();
    GameTypeCollect::Instance().Init();
    GethadClickClaim(false);
  }
  // An unreadable ID becomes 0.
  return parseInt(prefs::getString(kDayTaskKey)).value_or(0);
}

int secondsLeftInDay() {
  // Counts to local midnight: at 23:59:00 there are 60 seconds left.
  if (!GameConfiguration::Version_Debug) return kSecondsPerDay - secondsIntoDay(DateTime::now());
  // A start 120 seconds ago leaves 180 of 300. Once the time is up the result falls to zero or
  // below, which IsNewTime takes as a new day.
  return DayTaskDistanceTime * kSecondsPerMinute - int(secondsSinceStored(kDayStartKey).value_or(0));
}

bool GethadClickClaim() { return flag(kClaimedKey); }

void GethadClickClaim(bool claimed) { prefs::setString(kClaimedKey, claimed ? "true" : "false"); }

bool IsGetDayTaskFristID() {
  // With the switch off the button counts as pressed, so tasks are drawn from the first day.
  return !VersionUpdateSwitch::SettingDayTaskFristId || prefs::getString(kFirstPressKey) == "true";
}

void IsGetDayTaskFristID(bool pressed) {
  if (pressed) prefs::setString(kFirstPressKey, "true");
}

void DeleteTaskData() {
  for (const char* key : {kLineTaskKey, kDayTaskKey, kDayStartKey, kLastDrawKey, kClaimedKey}) prefs::erase(key);
  for (int id = mGameDate::TaskSystem::kFirstLineTask; id < mGameDate::TaskSystem::kFirstLineTask + kLineTasksToForget;
       ++id) {
    prefs::erase(lineClaimedKey(id));
  }
}

}  // namespace taskState
