#pragma once

#include <functional>
#include <vector>

#include "meta/reward_item.h"
#include "meta/sign_in_rules.h"

// The sign-in's dealings with the server and the preferences. They go on when the panel that began them is closed.
namespace signIn {

// Days claimed in the running streak, 0 to 7.
int GetCheckedNumber();
void GetCheckedNumber(int days);

enum class KeepReply { No, Yes };

// Logs in first if need be. Without a sound reply the callback is not run.
void GetServerDailyData(KeepReply keep, std::function<void(const DataResult&)> callback);

// What a day pays. Rows that cannot be read are logged and pay nothing.
std::vector<RewardAttribute> rewardsOf(const DataResult& record, int rewardId, bool withExtra);

// Counts the day and asks the server; then grants the rewards, or else takes the day back. The record is the one
// on which the claim was judged due. A claim without a reply, cut off by the end of the game or by a failed request,
// is settled by the next reward list.
void claim(const DataResult& record, int day, int rewardId, std::vector<RewardAttribute> rewards,
    std::function<void(bool granted)> done);
// Also while a claim left by an earlier run waits for the reward list.
bool claimUnderWay();

// The week's extra reward: that of the seventh row, in either week.
std::string extraRewardText(const DataResult& record);

}  // namespace signIn
