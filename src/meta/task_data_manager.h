#pragma once

#include <optional>

#include "specials/game_type_manage.h"

// A daily task kept as one record, "kind_target_done", and counted in memory. Nothing writes the record yet, so
// without one there is no task and nothing is counted.
class TaskDataManager {
 public:
  using CollectKind = GameTypeManage::GameCollectType;

  static TaskDataManager& Instance();

  // Takes the stored record again; one that cannot be read leaves no task.
  void ReadDayTask();
  // A collected bubble of the task's kind adds one.
  void Collect(CollectKind kind);

  std::optional<CollectKind> DayTaskKind;
  int DayTaskTarget = 0;
  int DayTaskDone = 0;

 private:
  TaskDataManager() { ReadDayTask(); }
};
