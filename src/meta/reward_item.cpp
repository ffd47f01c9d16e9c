/*
 * Turns item ids and text into prizes, and prizes into the text shown for them. The id alone
 * decides whether an amount means minutes or a count. On malformed text parseReward returns
 * nothing, while parseRewardPairs throws.
 */
#include "meta/reward_item.h"

#include "common/prelude.h"
#include "meta/stored_time.h"

RewardAttribute RewardAttribute::of(int item, int amount) {
  // Type is set first because timed() reads it: of(2, 5) sets Number to 5, and of(6, 30) sets Time
  // to 30.
  RewardAttribute reward{.Type = item};
  (reward.timed() ? reward.Time : reward.Number) = amount;
  return reward;
}

std::string amountText(const RewardAttribute& reward) {
  return reward.timed() ? clockText(reward.Time) : fmt::format("x{}", reward.Number);
}

std::optional<RewardAttribute> parseReward(std::string_view text) {
  const std::vector<std::string> fields = split(text, ',');
  const auto field = [&](std::size_t index) { return index < fields.size() ? parseInt(fields[index]) : std::nullopt; };
  const std::optional<int> item = field(0), count = field(1), minutes = field(2);
  if (!item || !count || !isKnownItem(*item)) return std::nullopt;

  const RewardAttribute reward{*item, *count, minutes.value_or(0)};
  // "6,1" is refused because item 6 is timed, "6,1,30" gives 30 minutes, and "2,5" passes with
  // Time 0.
  if (reward.timed() && !minutes) return std::nullopt;
  return reward;
}

std::vector<RewardAttribute> parseRewardPairs(std::string_view text) {
  std::vector<RewardAttribute> rewards;
  for (const std::string& pair : split(text, ';')) {
    if (pair.empty()) continue;
    const std::vector<std::string> fields = split(pair, ',');
    rewards.push_back(RewardAttribute::of(parseInt(fields.at(0)).value(), parseInt(fields.at(1)).value()));
  }
  return rewards;
}
