#pragma once

#include "common/prelude.h"

// Turns the field of a rotating level as if each shot had pushed it. It sits on "-Meshes".
class LockLevelRounded final : public Component {
 public:
  static inline Ref<LockLevelRounded> Instance;

  float angle = 0;  // the last turn, in degrees clockwise

  void Rotate(Vec2 aimTarget, Vec2 attachedAt);

 private:
  void onStart() override { Instance = *this; }
  void onFrame() override;

  float newRot = 0;
};

// The clockwise turn, in degrees, that a shot from the launcher gives the wheel by attaching at that point.
float wheelTurn(Vec2 launcher, Vec2 attachedAt, Vec2 pivot);
