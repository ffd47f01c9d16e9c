#pragma once

#include <map>
#include <set>

#include "common/prelude.h"

// Steers the launcher away from colours that it has just given, and from those gone from the field.
class GameWeight {
 public:
  enum class WeightType { red, green, blue, yellow, violet };

  static constexpr int InitWeight = 100;
  static constexpr std::array GetWeightList{
      WeightType::red, WeightType::green, WeightType::blue, WeightType::yellow, WeightType::violet};

  static GameWeight& Instance();
  static void Init();

  // A weighting class and a plain colour are matched by name.
  template <class T>
  static T GetT(std::string_view name) {
    return parseEnum<T>(name).value();
  }
  template <class T>
  static WeightType TypeChange(T color) {
    return GetT<WeightType>(enumName(color));
  }

  void DicTypeWeightUpdate(WeightType type, int change);
  // The launcher was given this colour.
  void WeightUpdate(WeightType given);
  bool TypeIsCleaned(WeightType type) const { return CleanTypeList.contains(type); }
  void CleanTypeWeight(WeightType type) { CleanTypeList.insert(type); }
  // Draws by weight among the colours on the field; `fallback` when none has any.
  WeightType GetTypeByWeight(WeightType fallback);

 private:
  std::map<WeightType, int> Dic_TypeWeight;
  std::set<WeightType> CleanTypeList;
};
