#pragma once

#include "common/prelude.h"
#include "engine/input/input.h"

// Lets one finger drag and flick the level map.
class MapCamera : public Component {
 public:
  Rect Bounds;  // the part of the world that the view stays in
  // A spot that a view coming back to where it was left must still show clear of the counters and the banner.
  std::optional<Vec2> keepInSight;

  // While it is on, the map neither moves nor takes taps. The task guide keeps it from being switched off.
  static bool isBanMove() { return mIsBanMove; }
  static void isBanMove(bool ban);
  // The finger has travelled too far for a tap.
  static bool Moving();

  void SetPosition(Vec2 position);  // within Bounds

 private:
  void onStart() override;
  void onFrame() override;
  void onLateFrame() override;

  void follow(const Touch& touch);
  void drag(Vec2 from, Vec2 to);
  void glide();
  void bringIntoSight(Vec2 spot);

  static inline bool mIsBanMove = false;
  static inline Vec2 ClickDownPos{0};
  static inline Vec2 ClickPos{0};

  Vec2 deltaV{0};  // screen pixels per frame
  bool touched = false;
};

// On a part of the main menu: the map stands still while that part is pressed.
class ClickUILimitMapMove : public Component {
 private:
  void onStart() override;
};
