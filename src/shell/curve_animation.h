#pragma once

#include "common/prelude.h"

// Pops a few coins up and flies them, one after another, along a curve to the coin counter. Then it removes itself.
class CurveAnimation : public Component {
 public:
  Vec2 Startpoint{0};
  Vec2 Targetpoint{0};
  float DelayTime = 0;  // between two coins
  float Offset = 0;     // the bend
  bool Left = false;
  Vec2 StartScale{1};
  Vec2 TargetScale{1};

  void CreatObject(int creatNumber, const std::string& path, Ref<Object> parent, Vec2 startpoint, Vec2 targetpoint,
      Vec2 startScale, Vec2 targetScalse, float delayTime, float offset, bool left);
  // Six coins from here to "Image/Coins/Image" beside this object.
  void delayLogic();

 private:
  Routine IE_CreatObject(int creatNumber, std::string path, Ref<Object> parent);
  void popIn();
  void fly(Ref<Object> coin);
};
