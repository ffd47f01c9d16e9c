/*
 * Turns rewards into stored state: a number goes to coins, lives or booster stock, a limited time
 * to a timer. The RewardLogic overloads all lead to the one with typed arguments, which picks
 * SavePropData or SaveLimtType. A timer is a pair of preferences, its start and its length in
 * seconds, and nothing ticks: the rest is worked out whenever it is asked for. That reading goes
 * through secondsLeft, which erases an ended period, so even a query can write.
 */
#include "meta/daily_data.h"

#include "meta/stored_time.h"
#include "progress/game_data.h"
#include "progress/player_store.h"

namespace {

// The item's name is part of both keys, so renaming an enumerator cuts players off from their
// running timers.
std::string startKey(BubbleRewardType item) { return "LimitTime_" + enumName(item); }
std::string lengthKey(BubbleRewardType item) { return startKey(item) + "_Time"; }

// Nothing when no period runs; what is left of an ended one is cleared.
std::optional<std::int64_t> secondsLeft(BubbleRewardType item) {
  const std::optional<std::int64_t> elapsed = secondsSinceStored(startKey(item));
  const int length = prefs::getInt(lengthKey(item));
  // The last second still counts as running: a length of 1800 with 1800 elapsed returns 0, not
  // nullopt, and IsLimitTime answers true.
  if (elapsed && length >= *elapsed) return length - *elapsed;

  prefs::erase(startKey(item));
  prefs::erase(lengthKey(item));
  return std::nullopt;
}

}  // namespace

void mGameDate::DailyData::RewardLogic(
    RewardNumberType rewardNumberType, std::string_view rewardType, std::string_view rewardNumebr) {
  const std::optional<int> item = parseInt(rewardType), amount = parseInt(rewardNumebr);
  // Both texts must be readable before either is used, so there is no partial grant.
  if (!item || !amount) return logError("Unreadable reward: item '{}', amount '{}'", rewardType, rewardNumebr);
  RewardLogic(rewardNumberType, static_cast<BubbleRewardType>(*item), *amount);
}

void mGameDate::DailyData::RewardLogic(
    RewardNumberType rewardNumberType, BubbleRewardType rewardType, int rewardNumebr) {
  logInfo("Reward: {} {} {}", enumName(rewardNumberType), enumName(rewardType), rewardNumebr);
  if (rewardNumberType == RewardNumberType::LimitedTime) SaveLimtType(rewardType, rewardNumebr);
  if (rewardNumberType == RewardNumberType::Number) SavePropData(rewardType, rewardNumebr);
}

void mGameDate::DailyData::RewardLogic(const RewardAttribute& reward) {
  RewardLogic(GetRewardnumberType(reward.Type), static_cast<BubbleRewardType>(reward.Type), reward.amount());
}

void mGameDate::DailyData::SavePropData(BubbleRewardType rewardType, int number) {
  switch (rewardType) {
    case BubbleRewardType::Gold: return MGameDataInfo::GetGem(MGameDataInfo::GetGem() + number);
    case BubbleRewardType::Energy: return InitScript::Instance->AddLife(number, false);
    case BubbleRewardType::ColorPaopao: return GetGameData::AddGamePropData(BoostType::ColorBallBoost, number);
    case BubbleRewardType::AddStep: return GetGameData::AddGamePropData(BoostType::FiveBallsBoost, number);
    case BubbleRewardType::FirePaopao: return GetGameData::AddGamePropData(BoostType::FireBallBoost, number);
    // Items without a stock, such as LimitEnergy, are dropped here without a log entry.
    default: return;
  }
}

void mGameDate::DailyData::SaveLimtType(BubbleRewardType rewardType, int minutes) {
  // Must come before the addition: secondsLeft erases an ended period's length, so the next line
  // adds to nothing old. A running period keeps its start and grows: 30 minutes added 10 minutes
  // into a period of 30 make 3600 s from the old start, so 50 minutes are left.
  if (!secondsLeft(rewardType)) storeNow(startKey(rewardType));
  prefs::setInt(lengthKey(rewardType), prefs::getInt(lengthKey(rewardType)) + minutes * kSecondsPerMinute);
}

bool mGameDate::DailyData::IsLimitTime(BubbleRewardType rewardType, bool isShowDebug) {
  const std::optional<std::int64_t> left = secondsLeft(rewardType);
  if (isShowDebug && left) logWarning("{} lasts another {} s", enumName(rewardType), *left);
  return left.has_value();
}

bool mGameDate::DailyData::IsLimitTime(BubbleRewardType rewardType, int& hour, int& minute, int& secound) {
  const TimeData left = GetLimitPropRementTime(rewardType);
  // The caller gets no days, so they are folded into the hours: 1 day and 2 hours give 26. Without
  // a running period all three values are 0 and the result is false.
  hour = left.day * 24 + left.hour;
  minute = left.minute;
  secound = left.second;
  return IsLimitTime(rewardType);
}

mGameDate::DailyData::TimeData mGameDate::DailyData::GetLimitPropRementTime(BubbleRewardType rewardType) {
  const std::int64_t left = secondsLeft(rewardType).value_or(0);
  // Each unit is the remainder of the next larger one: 93784 s are 1 day, 2 hours, 3 minutes and 4
  // seconds. Year and month stay 0.
  return {.day = int(left / kSecondsPerDay),
      .hour = int(left % kSecondsPerDay / kSecondsPerHour),
      .minute = int(left % kSecondsPerHour / kSecondsPerMinute),
      .second = int(left % kSecondsPerMinute)};
}

int mGameDate::DailyData::GetPropData(BubbleRewardType rewardType, bool IsUse) {
  const std::string key = "PropData_" + enumName(rewardType);
  const int stock = prefs::getInt(key);
  // Using takes the whole stock: it was read before the erase, and a second use finds nothing
  // stored.
  if (IsUse) prefs::erase(key);
  return stock;
}
