#pragma once

#include <optional>

#include "common/prelude.h"
#include "engine/animation/tween.h"

// Scrolls the field so that its lowest bubble stays at one height. It sits on "StartFallMesh".
class CheckMeshMove final : public Component {
 public:
  // No shot is fired while the field moves.
  static bool GetMeshMovestatue() { return mMeshIsMoving; }
  static void forgetMovement() { mMeshIsMoving = false; }
  // The lowest that the field's holder may sink on this screen.
  static float CountLowestHeight();
  static float floorOn(Vec2 screenSize);

  bool IsCouldMove = true;  // off from a launch until its turn is over

  void MoveMeshed(Ref<Object> lowestBubble, float duration);

 private:
  void onStart() override;
  void onFrame() override;

  static inline bool mMeshIsMoving = false;

  Ref<Object> Meshes;
  float LastPosY = 0;
  Tween scroll;
};
