#pragma once

#include <string_view>

#include "meta/reward_item.h"
#include "online/game_date.h"

// Grants every prize, and keeps the timers of the time-limited ones.
class REDOZA::mGameDate::DailyData {
 public:
  struct TimeData {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
  };

  // A text that is no decimal integer is logged and grants nothing.
  static void RewardLogic(
      RewardNumberType rewardNumberType, std::string_view rewardType, std::string_view rewardNumebr);
  static void RewardLogic(RewardNumberType rewardNumberType, BubbleRewardType rewardType, int rewardNumebr);
  static void RewardLogic(const RewardAttribute& reward);

  static void SavePropData(BubbleRewardType rewardType, int number);
  // Starts the item's period, or lengthens the running one.
  static void SaveLimtType(BubbleRewardType rewardType, int minutes);

  // These three clear a period that has run out.
  static bool IsLimitTime(BubbleRewardType rewardType, bool isShowDebug = false);
  static bool IsLimitTime(BubbleRewardType rewardType, int& hour, int& minute, int& secound);
  static TimeData GetLimitPropRementTime(BubbleRewardType rewardType);

  static int GetPropData(BubbleRewardType rewardType, bool IsUse);
};
