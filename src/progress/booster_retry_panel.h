#pragma once

#include "common/prelude.h"

// The choice of a free booster at the start of a retried level. It is not on the panel stack.
class BoosterRetryRewardPanel : public Component {
 public:
  enum class ChangeType { none, colorball, addStep, fireball };

  void ChangeStatue(ChangeType type);
  void BanOKBtnClick();

 private:
  void onStart() override;
  void choose(ChangeType type);
  void confirm();

  ChangeType mChangeType = ChangeType::none;
};
