#pragma once

#include "common/prelude.h"

// Coins that fly to the shop's counter whenever their object is activated: a child of the shop, or the
// "Panel/Gift/coinsAction" of a gift in the shop, which it then takes away with it.
class goldAction : public Component {
 public:
  static constexpr float kSecondsOnShow = 1.5f;  // before the first coin leaves

  std::vector<Ref<Object>> coinsTrans;  // in the order of their flight
  Ref<Object> midTransform;
  Ref<Object> targetTransform;

  // Ends the flight early.
  void closeAction();

  // Along a quadratic curve, without its start.
  static std::vector<Vec2> getBezierPathPosArray(Vec2 start, Vec2 bend, Vec2 end);

 private:
  void onEnable() override;
  Routine fly();
};
