#include "meta/sign_in_service.h"

#include "meta/daily_data.h"
#include "meta/daily_url.h"
#include "meta/stored_time.h"
#include "online/server_client.h"

namespace signIn {
namespace {

constexpr const char* kStreakKey = "Daily_Checked";

bool awaitingClaim = false;

void requestList(KeepReply keep, std::function<void(const DataResult&)> callback) {
  mServer::Instance().DailyServer_Rewardlist(DailyUrl::GetDailyUser_id(), [=] {
    const std::string reply = mServer::Instance().Get_Server_Get_Data();
    const std::optional<DataResult> record = parseRewardList(reply);
    if (!record) return logError("The sign-in list was refused or cannot be read");
    if (keep == KeepReply::Yes) {
      prefs::setString("DailyData", reply);
      storeNow("DailyGetTime");
    }
    callback(*record);
  });
}

DataRewardList rowOf(const DataResult& record, int rewardId) {
  const auto row = record.Dic_RewardList.find(rewardId);
  return row == record.Dic_RewardList.end() ? DataRewardList{} : row->second;
}

}  // namespace

int GetCheckedNumber() { return prefs::getInt(kStreakKey); }

void GetCheckedNumber(int days) {
  if (days != GetCheckedNumber()) prefs::setInt(kStreakKey, days);
}

void GetServerDailyData(KeepReply keep, std::function<void(const DataResult&)> callback) {
  if (!DailyUrl::GetDailyUser_id().empty()) return requestList(keep, std::move(callback));

  mServer::Instance().DailyServer_QuickLogin([callback] {
    const std::string id = signInUserIdIn(mServer::Instance().Get_Server_Get_Data());
    if (id.empty()) return logError("The sign-in's login was refused");
    DailyUrl::GetDailyUser_id(id);
    requestList(KeepReply::No, callback);
  });
}

std::vector<RewardAttribute> rewardsOf(const DataResult& record, int rewardId, bool withExtra) {
  const std::optional<RewardAttribute> reward = parseReward(rowOf(record, rewardId).reward);
  if (!reward) {
    logError("Sign-in reward {} is missing or cannot be read", rewardId);
    return {};
  }
  if (!withExtra) return {*reward};

  // Both weeks end with the first extra of week 1.
  const std::string extras = extraRewardText(record);
  logInfo("额外奖励：{}", extras);
  if (const std::optional<RewardAttribute> extra = parseReward(extras.substr(0, extras.find(';')))) {
    return {*reward, *extra};
  }
  logError("The sign-in's extra reward cannot be read");
  return {*reward};
}

void claim(int day, int rewardId, std::vector<RewardAttribute> rewards, std::function<void(bool granted)> done) {
  const int daysBefore = GetCheckedNumber();
  GetCheckedNumber(day);
  awaitingClaim = true;

  const auto grant = [=] {
    awaitingClaim = false;
    logInfo("领取逻辑:{}", day);
    for (const RewardAttribute& reward : rewards) {
      logInfo("获取奖励：类型:{}{}{}", reward.Type, reward.timed() ? "/限时:" : "/数量:", reward.amount());
      mGameDate::DailyData::RewardLogic(reward);
    }
    done(true);
  };
  const auto takeBack = [=] {
    awaitingClaim = false;
    GetCheckedNumber(daysBefore);
    done(false);
  };
  mServer::Instance().DailyServer_GetReward(DailyUrl::GetDailyUser_id(), std::to_string(rewardId), grant, takeBack);
}

bool claimUnderWay() { return awaitingClaim; }

std::string extraRewardText(const DataResult& record) { return rowOf(record, kDaysPerWeek).extra_reward; }

}  // namespace signIn
