#pragma once

#include "common/prelude.h"

class AnimationManager;
enum class BoostType;

// An offer of one booster for coins. While it is open the level stands still.
class BoostShop : public Component {
 public:
  Ref<AnimationManager> menu;
  BoostType boostType{};
  int price = 0;

  void BuyBoost();

 private:
  void onEnable() override { holdTheLevel(); }
  void onFrame() override { holdTheLevel(); }
  static void holdTheLevel();
};
