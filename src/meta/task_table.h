#pragma once

#include <optional>
#include <string>

#include "online/game_date.h"
#include "specials/game_type_manage.h"

struct REDOZA::mGameDate::TaskDataList {
  int id = 0;
  int type = 0;  // 1: a line task, 2: a daily task
  std::string title;
  std::string text;
  int reachLevel = 0;
  int collectType = 0;  // the collect kind plus 1
  int collectNum = 0;
  int rewardID = 0;
  int rewardNum = 0;
};

// The chain of "reach level n" tasks and the pool of daily collect tasks.
class REDOZA::mGameDate::TaskSystem {
 public:
  static constexpr int kFirstLineTask = 101;

  static inline int DayTaskTarget = 0;

  static std::optional<TaskDataList> GetLineTaskData(int id);
  static std::optional<TaskDataList> GetDayTaskData(int id);

  // Draws a daily task, never the one drawn last.
  static int GetDayTaskID();
  // How many of today's kind have been collected in won levels.
  static int DayTaskTypeNumber();

  static GameTypeManage::GameCollectType GetDayTaskType() { return DayTaskType; }
  static void GetDayTaskType(GameTypeManage::GameCollectType kind);

 private:
  static inline GameTypeManage::GameCollectType DayTaskType = GameTypeManage::GameCollectType::blue;
};
