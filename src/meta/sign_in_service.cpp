#include "meta/sign_in_service.h"

#include <algorithm>

#include "meta/daily_data.h"
#include "meta/daily_url.h"
#include "meta/panel_tools.h"
#include "meta/stored_time.h"
#include "online/json_text.h"
#include "online/server_client.h"
#include "shell/function_manager.h"

namespace signIn {
namespace {

constexpr const char* kStreakKey = "Daily_Checked";
// A claim that the server may have taken and that is not yet paid. It is stored with the streak day, before the
// request goes out, so that a game killed at any moment can finish it at the next start. A failed request keeps it
// too: the server may have taken a claim whose reply was lost.
constexpr const char* kPendingClaimKey = "Daily_PendingClaim";

// A claim of this run is waiting for its reply.
bool awaitingClaim = false;

struct PendingClaim {
  int day = 0;
  int rewardId = 0;
  int daysBefore = 0;
  std::optional<DateTime> lastTimeBefore;  // the server's last claim as the claim found it
  std::vector<RewardAttribute> rewards;
};

void storePendingClaim(const PendingClaim& claim) {
  Json rewards = Json::array();
  for (const RewardAttribute& reward : claim.rewards) rewards.push_back({reward.Type, reward.Number, reward.Time});
  prefs::setString(kPendingClaimKey,
      Json{{"day", claim.day}, {"reward_id", claim.rewardId}, {"days_before", claim.daysBefore},
          {"last_time", claim.lastTimeBefore ? Json(claim.lastTimeBefore->unixMillis()) : Json()}, {"rewards", rewards}}
          .dump());
}

std::optional<PendingClaim> storedPendingClaim() {
  const Json stored = parseJson(prefs::getString(kPendingClaimKey));
  const std::optional<int> day = parseInt(textOf(stored, "day"));
  const std::optional<int> rewardId = parseInt(textOf(stored, "reward_id"));
  const std::optional<int> daysBefore = parseInt(textOf(stored, "days_before"));
  const Json& lastTime = memberOf(stored, "last_time");
  const Json& rewards = memberOf(stored, "rewards");
  if (!day || !rewardId || !daysBefore || !(lastTime.is_null() || lastTime.is_number_integer()) ||
      !rewards.is_array()) {
    return std::nullopt;
  }

  PendingClaim claim{.day = *day, .rewardId = *rewardId, .daysBefore = *daysBefore};
  if (lastTime.is_number_integer()) claim.lastTimeBefore = DateTime::fromUnixMillis(lastTime.get<std::int64_t>());
  for (const Json& reward : rewards) {
    if (!reward.is_array() || reward.size() != 3 || !std::ranges::all_of(reward, &Json::is_number_integer)) {
      return std::nullopt;
    }
    claim.rewards.push_back({reward[0].get<int>(), reward[1].get<int>(), reward[2].get<int>()});
  }
  return claim;
}

void grantAll(const std::vector<RewardAttribute>& rewards) {
  for (const RewardAttribute& reward : rewards) {
    logInfo("获取奖励：类型:{}{}{}", reward.Type, reward.timed() ? "/限时:" : "/数量:", reward.amount());
    mGameDate::DailyData::RewardLogic(reward);
  }
}

// A server records a claim under the id it was sent; ours keeps the seventh day as the eighth, so that the second
// week follows (see its reward list).
bool recordedAs(int lastReward, int rewardId) {
  return lastReward == rewardId || (rewardId == kDaysPerWeek && lastReward == kDaysPerWeek + 1);
}

// A claim left without a reply, by a run that ended or a request that failed: paid now if the server took it, or
// else taken back, so that the day can be claimed again. The server took it if its last claim is a newer one than
// the claim found, made under that id.
void finishLeftClaim(const DataResult& record) {
  if (awaitingClaim || !prefs::has(kPendingClaimKey)) return;
  const std::optional<PendingClaim> left = storedPendingClaim();
  prefs::erase(kPendingClaimKey);
  if (!left) return logError("The sign-in claim left unfinished cannot be read");

  const bool taken =
      record.last_time && record.last_time != left->lastTimeBefore && recordedAs(record.last_reward, left->rewardId);
  logInfo("The sign-in claim of reward {} left unfinished was {}", left->rewardId, taken ? "taken" : "not sent");
  GetCheckedNumber(taken ? left->day : left->daysBefore);
  if (!taken) return;
  grantAll(left->rewards);
  // Settled at the start, with no panel to close, the counters would show the old amounts until the next one.
  refreshMainMenu();
}

void requestList(KeepReply keep, std::function<void(const DataResult&)> callback) {
  mServer::Instance().DailyServer_Rewardlist(DailyUrl::GetDailyUser_id(), [=] {
    const std::string reply = mServer::Instance().Get_Server_Get_Data();
    const std::optional<DataResult> record = parseRewardList(reply);
    if (!record) return logError("The sign-in list was refused or cannot be read");
    if (keep == KeepReply::Yes) {
      prefs::setString("DailyData", reply);
      storeNow("DailyGetTime");
    }
    finishLeftClaim(*record);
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

void claim(const DataResult& record, int day, int rewardId, std::vector<RewardAttribute> rewards,
    std::function<void(bool granted)> done) {
  const int daysBefore = GetCheckedNumber();
  GetCheckedNumber(day);
  storePendingClaim({day, rewardId, daysBefore, record.last_time, rewards});
  awaitingClaim = true;

  const auto grant = [=] {
    awaitingClaim = false;
    prefs::erase(kPendingClaimKey);
    logInfo("领取逻辑:{}", day);
    grantAll(rewards);
    done(true);
  };
  const auto takeBack = [=] {
    awaitingClaim = false;
    GetCheckedNumber(daysBefore);
    done(false);
  };
  // The claim goes out only once the note of it has been committed, at the end of this tick.
  const auto send = [=] {
    mServer::Instance().DailyServer_GetReward(DailyUrl::GetDailyUser_id(), std::to_string(rewardId), grant, takeBack);
  };
  mFunctionManager::Instance().StartDelayExecute(send, 0);
}

bool claimUnderWay() { return awaitingClaim || prefs::has(kPendingClaimKey); }

std::string extraRewardText(const DataResult& record) { return rowOf(record, kDaysPerWeek).extra_reward; }

}  // namespace signIn
