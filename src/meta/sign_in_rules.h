#pragma once

#include <map>
#include <optional>
#include <string>

#include "common/prelude.h"

inline constexpr int kDaysPerWeek = 7;

// One day of the sign-in. The texts are read by parseReward.
struct DataRewardList {
  std::string reward;
  std::string detail;
  std::string extra_reward;  // several, joined by semicolons
};

// What the server knows of the player's sign-in.
struct DataResult {
  int last_reward = 0;
  std::optional<DateTime> last_time;  // of the last claim
  std::optional<DateTime> now_time;
  std::map<int, DataRewardList> Dic_RewardList;  // by reward id: 1 to 7 are week 1, 8 to 14 week 2
};

// Nothing for a refusal or an unreadable reply.
std::optional<DataResult> parseRewardList(const std::string& reply);
// Empty unless the quick login succeeded.
std::string signInUserIdIn(const std::string& reply);

enum class SignInVerdict { NotDue, Due, StreakBroken };

// The map's test: there is something to claim, or a streak to mend. A sign-in day begins at 02:00.
bool isNewSignInDay(const DataResult& record);
// The panel's test. `continuing` forgives a broken streak.
SignInVerdict judgeSignIn(const DataResult& record, int claimedDays, bool continuing);
int secondsToNextSignInDay(DateTime now);

// 1 or 2.
int signInWeek(int lastReward);
