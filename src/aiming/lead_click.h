#pragma once

#include "common/prelude.h"

// On the spot of the wall-bounce tutorial that the player presses to finish it.
class LeadClickLogic final : public Component {
 public:
  static constexpr const char* kSpotName = "Lead3Click";

  // Either way of finishing that tutorial: the darkening goes off, the spot is put away and the panel moves on.
  static void finishWallBounce();

 private:
  void onColliderPress() override;
};
