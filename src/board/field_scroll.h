#pragma once

#include <optional>

#include "common/prelude.h"
#include "engine/animation/tween.h"

// Scrolls the field so that its lowest bubble stays at one height. It sits on "StartFallMesh".
// A shot may leave while the field eases on after a scroll: held, the field stops where the shot was aimed at it.
class CheckMeshMove final : public Component {
 public:
  // The lowest that the field's holder may sink on this screen.
  static float CountLowestHeight();
  static float floorOn(Vec2 screenSize);

  bool IsCouldMove = true;  // off from a launch until its turn is over: the field holds still

  void MoveMeshed(Ref<Object> lowestBubble, float duration);

 private:
  void onStart() override;
  void onFrame() override;

  Ref<Object> Meshes;
  Tween scroll;
};
