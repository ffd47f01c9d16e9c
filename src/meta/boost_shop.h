#pragma once

#include "common/prelude.h"

class AnimationManager;
enum class BoostType;

// An offer of one booster for coins.
class BoostShop : public Component {
 public:
  Ref<AnimationManager> menu;
  BoostType boostType{};
  int price = 0;

  void BuyBoost();
};
