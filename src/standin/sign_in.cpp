#include <array>

#include "standin/database.h"
#include "standin/wire.h"

namespace standin {
namespace {

constexpr int kDaysPerWeek = 7;

struct Day {
  const char* reward;            // "item,count", or "item,count,minutes" for a timed item.
  const char* extraReward = "";  // "item,count,minutes"
};

// Items: 1 coins, 2 lives, 3 rainbow bubble, 4 five moves, 5 fire bubble, 6 unlimited lives.
constexpr std::array<Day, 2 * kDaysPerWeek> kDays = {{
    {"1,20"}, {"2,2"}, {"4,1"}, {"1,50"}, {"3,1"}, {"6,1,30"}, {"1,100", "5,2,0"},  //
    {"1,40"}, {"2,3"}, {"5,1"}, {"1,80"}, {"3,2"}, {"6,1,60"}, {"1,200", "5,2,0"},  //
}};

Json rewardRows() {
  Json rows = Json::array();
  for (int id = 1; const Day& day : kDays) {
    rows.push_back({{"id", id++}, {"reward", day.reward}, {"detail", ""}, {"extra_reward", day.extraReward}});
  }
  return rows;
}

Reply readRewardList(const Request& request, const Context& context) {
  const auto rows = context.database.run(
      "SELECT last_reward, last_time, last_time_before FROM accounts WHERE user_id = ?", {request.text("user_id")});
  const Database::Row claim = rows.empty() ? Database::Row{"0", "", ""} : rows.front();
  return result({{"last_reward", claim[0]}, {"last_time", claim[1]}, {"list", rewardRows()},
      {"last_time_before", claim[2]}, {"now_time", std::to_string(context.nowMilliseconds())}});
}

// The client decides what is due. It shows week 2 only from reward 8 on, so finishing week 1 is recorded as 8.
Reply claimReward(const Request& request, const Context& context) {
  const int id = request.count("reward_id");
  if (id < 1 || id > std::ssize(kDays)) throw Refusal(kBadRequest, "no such reward");
  context.database.run(
      "UPDATE accounts SET last_reward = ?, last_time_before = last_time, last_time = ? WHERE user_id = ?",
      {id == kDaysPerWeek ? id + 1 : id, context.nowMilliseconds(), knownUser(request, context)});
  return result(Json::object());
}

}  // namespace

Routes signInRoutes() { return {{"GET", "/sign/rewardlist", readRewardList}, {"GET", "/sign/getreward", claimReward}}; }

}  // namespace standin
