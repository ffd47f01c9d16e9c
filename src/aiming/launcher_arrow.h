#pragma once

#include <vector>

#include "common/prelude.h"

// The arrow at the launcher. It follows the pointer and decides whether that is a valid aim at all.
class BallShotPoint final : public Component {
 public:
  std::vector<Ref<Particles>> PRS;

 private:
  void onStart() override;
  void onFrame() override;
  void followPointer();
  void open();
  void close();

  Vec2 StartPoint{0};
  bool Draw = false;
  bool HadOpen = false;
};
