// The readers of the task, sign-in and wheel replies. docs/server-protocol.md has their forms.

#include "meta/reward_item.h"
#include "meta/sign_in_rules.h"
#include "meta/task_state.h"
#include "meta/wheel_table.h"
#include "online/json_text.h"

namespace {

std::optional<int> integerOf(const Json& object, const char* name) { return parseInt(textOf(object, name)); }

// The result is a reference, so the fallback is static and the reply must outlive its use. After a
// failure callers look into an empty value and find nothing there.
const Json& dataOfSuccess(const Json& reply) {
  static const Json none;
  return textOf(memberOf(reply, "head"), "msg") == "success" ? memberOf(reply, "data") : none;
}

// False for a text that is neither empty nor a time.
bool readTime(const std::string& millis, std::optional<DateTime>& moment) {
  // In milliseconds this lies beyond the year 5000; a larger or negative number leaves the moment
  // unset and fails.
  constexpr std::int64_t kFarFuture = 100'000'000'000'000;
  const std::optional<std::int64_t> value = parseInt64(millis);
  // The integer division drops the milliseconds: 1700000000999 becomes 1700000000000.
  if (value && *value >= 0 && *value < kFarFuture) moment = DateTime::fromUnixMillis(*value / 1000 * 1000);
  return moment || millis.empty();
}

bool takePrize(TurnTabelData& sector, const Json& entry) {
  constexpr int kHeaviest = 1'000'000;  // keeps the sum of the weights from overflowing
  const auto item = integerOf(entry, "item_id"), amount = integerOf(entry, "num"), weight = integerOf(entry, "weight");
  // All checks come before the first write, so a refused entry leaves the sector as it was.
  if (!item || !amount || !weight || !isKnownItem(*item) || *amount < 0) return false;
  // At this limit a signed 32-bit sum has room for 2,147 sectors. A weight of zero is refused, not
  // taken as a prize that never comes up.
  if (*weight <= 0 || *weight > kHeaviest) return false;
  sector.Item = *item;
  sector.ItemNumber = *amount;
  sector.Weight = *weight;
  return true;
}

}  // namespace

std::optional<int> taskState::claimedLevelIn(const std::string& reply) {
  constexpr int kPlaceOfLevel = 2;
  const std::string code = textOf(parseJson(reply), "code");
  // These codes count as level 0, whereas nothing is returned for a reply that can't be read.
  if (code == "400" || code == "404" || code == "500") return 0;

  // The level is known by its place in the record, not by a name.
  const auto json = nlohmann::ordered_json::parse(reply, nullptr, false);
  // ordered_json keeps the fields in the order received, while the library's default type sorts
  // them by name and could put another field third. Bad JSON doesn't throw here; find() then gives
  // end().
  const auto record = json.find("result");
  if (record == json.end() || !record->is_object() || record->size() <= kPlaceOfLevel) return std::nullopt;
  // dump() gives the value as JSON text: a third value of 7 yields 7, and null, which is no
  // integer, yields 0.
  return parseInt(std::next(record->begin(), kPlaceOfLevel)->dump()).value_or(0);
}

std::string signInUserIdIn(const std::string& reply) { return textOf(dataOfSuccess(parseJson(reply)), "user_id"); }

std::optional<DataResult> parseRewardList(const std::string& reply) {
  const Json json = parseJson(reply);
  // The raw text is searched too, so a 500 nested inside a reply whose outer code is 200 is also
  // refused.
  if (textOf(json, "code") != "200" || contains(reply, "\"code\":500")) return std::nullopt;

  const Json& result = memberOf(json, "result");
  const std::optional<int> lastReward = integerOf(result, "last_reward");
  DataResult list;
  // last_reward is required, but either time may be empty and then stays unset.
  if (!lastReward || !readTime(textOf(result, "last_time"), list.last_time) ||
      !readTime(textOf(result, "now_time"), list.now_time)) {
    return std::nullopt;
  }
  list.last_reward = *lastReward;

  // The rows are the first array in the result, whatever its name.
  const auto rows = std::find_if(result.begin(), result.end(), [](const Json& value) { return value.is_array(); });
  if (rows == result.end()) return std::nullopt;
  for (const Json& row : *rows) {
    const std::optional<int> id = integerOf(row, "id");
    // One row without a readable id rejects the whole list.
    if (!id) return std::nullopt;
    // When two rows share an id, the first is kept.
    list.Dic_RewardList.try_emplace(
        *id, DataRewardList{textOf(row, "reward"), textOf(row, "detail"), textOf(row, "extra_reward")});
  }
  return list;
}

// Works on its own copy of the sectors, so a failure halfway leaves the caller's table untouched.
std::optional<WheelTable> withServerPrizes(WheelTable sectors, const std::string& reply) {
  const Json json = parseJson(reply);
  const Json& entries = memberOf(dataOfSuccess(json), "conf");
  if (!entries.is_array()) return std::nullopt;

  for (TurnTabelData& sector : sectors) {
    const auto isItsEntry = [&](const Json& entry) { return integerOf(entry, "id") == sector.ID; };
    // Each sector needs exactly one entry; a missing or doubled id refuses the whole reply.
    // Entries whose id fits no sector are ignored.
    if (std::count_if(entries.begin(), entries.end(), isItsEntry) != 1) return std::nullopt;
    if (!takePrize(sector, *std::find_if(entries.begin(), entries.end(), isItsEntry))) return std::nullopt;
  }
  return sectors;
}
