#include "board/color_weights.h"

#include <algorithm>

#include "common/ball_color.h"
#include "play/mainscript.h"

namespace {

// What each other colour gains when one is given. The given one loses as much as the four gain together.
constexpr int kGain = 5;
constexpr int kLoss = kGain * (int(GameWeight::GetWeightList.size()) - 1);

bool isOnField(GameWeight::WeightType type) {
  const auto color = GameWeight::GetT<BallColor>(enumName(type));
  return std::ranges::any_of(mainscript::colorsDict, [color](const auto& entry) { return entry.second == color; });
}

}  // namespace

GameWeight& GameWeight::Instance() {
  static GameWeight instance;
  return instance;
}

void GameWeight::Init() { Instance() = GameWeight(); }

void GameWeight::DicTypeWeightUpdate(WeightType type, int change) {
  int& weight = Dic_TypeWeight.try_emplace(type, InitWeight).first->second;
  weight = std::max(weight + change, 0);
}

void GameWeight::WeightUpdate(WeightType given) {
  for (const WeightType type : GetWeightList)
    DicTypeWeightUpdate(type, type == given ? -kLoss : TypeIsCleaned(type) ? 0 : kGain);
}

GameWeight::WeightType GameWeight::GetTypeByWeight(WeightType fallback) {
  for (const WeightType type : GetWeightList) {
    if (!isOnField(type)) CleanTypeWeight(type);
  }

  std::map<int, WeightType> Dic_TypeScope;  // by the sum of the weights up to and with that type
  int sum = 0;
  for (const auto& [type, weight] : Dic_TypeWeight) {
    if (weight > 0 && !TypeIsCleaned(type)) Dic_TypeScope[sum += weight] = type;
  }
  const auto drawn = Dic_TypeScope.lower_bound(gameRandom().below(0, sum));
  return drawn == Dic_TypeScope.end() ? fallback : drawn->second;
}
