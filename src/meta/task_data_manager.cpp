/*
 * Loads the daily task from its stored record when the shared instance is first used and at each
 * ReadDayTask, then counts in memory.
 */
#include "meta/task_data_manager.h"

#include "common/prelude.h"

namespace {

constexpr const char* kDayTaskRecordKey = "DayTasdData";
constexpr std::size_t kRecordFields = 3;
constexpr int kLastKind = int(GameTypeManage::GameCollectType::lightning);

}  // namespace

TaskDataManager& TaskDataManager::Instance() {
  static TaskDataManager instance;
  return instance;
}

void TaskDataManager::ReadDayTask() {
  // Cleared first, so an early return leaves no task instead of the previous one.
  DayTaskKind.reset();
  DayTaskTarget = DayTaskDone = 0;
  const std::vector<std::string> fields = split(prefs::getString(kDayTaskRecordKey), '_');
  if (fields.size() != kRecordFields) return;
  const std::optional<int> kind = parseInt(fields[0]);
  const std::optional<int> target = parseInt(fields[1]);
  const std::optional<int> done = parseInt(fields[2]);
  if (!kind || !target || !done || *kind < 0 || *kind > kLastKind) return;
  DayTaskKind = CollectKind(*kind);
  DayTaskTarget = *target;
  DayTaskDone = *done;
}

void TaskDataManager::Collect(CollectKind kind) {
  // An empty kind equals no real one; the count may pass the target.
  if (DayTaskKind == kind) ++DayTaskDone;
}
