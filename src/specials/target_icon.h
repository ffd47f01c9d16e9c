#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/render/picture.h"

// Shows the level's goal on its Image, at the picture's own size: the wheel's times 0.28, the cake's times 0.6.
class TargetIcon final : public Component {
 public:
  std::vector<Picture> targets;  // clear the top, free the centre, clear all, collect

 private:
  void onStart() override;
  void SetIcon(int index);
};
