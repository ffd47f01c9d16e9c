#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The item id of every prize. The star chest also hands out the unnamed ids 11 to 18.
enum class BubbleRewardType {
  None,
  Gold,
  Energy,
  ColorPaopao,
  AddStep,
  FirePaopao,
  LimitEnergy,
  LimitColorPaopaom,
  LimitAddStep,
  LimitFirePaopao,
};

// Whether a prize's amount is a count or minutes.
enum class RewardNumberType { Number, LimitedTime };

constexpr RewardNumberType GetRewardnumberType(int item) {
  return item > static_cast<int>(BubbleRewardType::FirePaopao) ? RewardNumberType::LimitedTime
                                                               : RewardNumberType::Number;
}

// Whether the icon table has a slot for the item.
constexpr bool isKnownItem(int item) {
  constexpr int kLastItem = 18;
  return item >= 1 && item <= kLastItem;
}

// One prize.
struct RewardAttribute {
  int Type = 0;
  int Number = 0;
  int Time = 0;  // minutes

  static RewardAttribute of(int item, int amount);

  bool timed() const { return GetRewardnumberType(Type) == RewardNumberType::LimitedTime; }
  int amount() const { return timed() ? Time : Number; }
  bool operator==(const RewardAttribute&) const = default;
};

// "x20", or the time of a timed item: "00:30".
std::string amountText(const RewardAttribute& reward);

// "item,count", or "item,count,minutes", which a timed item needs. Anything else, or an unknown item, gives nothing.
std::optional<RewardAttribute> parseReward(std::string_view text);
// "item,amount;item,amount;...", the amount of a timed item being its minutes.
std::vector<RewardAttribute> parseRewardPairs(std::string_view text);
