#pragma once

#include "common/prelude.h"
#include "engine/ui/pointer.h"

// The feedback of nearly every button: it shrinks under the finger, springs back, and then rests for a moment.
class Ani_button_Click : public Component, public PressListener {
 public:
  Vec2 DownScalse{0.9f};
  Vec2 DefaultScalse{1};
  bool IsShowTipClickAnimation = false;  // pulses now and then
  bool IsConfineClick = true;            // ignores a second press that follows at once
  bool IsPenetrate = false;              // holds the map still while pressed

 private:
  void onStart() override;
  void onEnable() override;
  void onPointerEnter(const PointerEvent&) override;
  void onPointerDown(const PointerEvent&) override;
  void onPointerUp(const PointerEvent&) override;
  void onPointerExit(const PointerEvent&) override;

  void springBack();
  void lockBriefly();
  Routine pulse();

  Ref<Button> mButton;
  RoutineHandle unlock_;
};
