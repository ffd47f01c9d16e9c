#pragma once

#include <memory>
#include <vector>

#include "aiming/guide_line.h"

// One dot of the guide. It never stops riding the conveyor, and is hidden through its colours.
class OverridePointMove final : public Component {
 public:
  using Conveyor = std::shared_ptr<const std::vector<OverrideGuideLine::Waypoint>>;

  bool IsShowAll = false;  // the pointer is held

  // Puts the dot on that stop.
  void board(Conveyor conveyor, size_t stop, Ref<Object> arrow);
  // Null for a stop that the conveyor does not have.
  const OverrideGuideLine::Waypoint* GetWaypointData(size_t key) const;
  // A dot looks at the game itself in every frame, so a notice has nothing to add.
  void Notif() {}

 private:
  void onStart() override;
  void onLateFrame() override;
  void jumpTo(size_t stop);
  void moveOn();
  bool guideIsShown() const;
  bool liesOnPath() const;
  void paint(bool visible);

  Conveyor Dic_waypoint;
  size_t waypointNumber = 0;
  Ref<Object> mBallShotPoint;
  Ref<Object> mTwoPoints;
  Ref<Object> mLeftBorder;
  Ref<Object> mRightBorder;
  Ref<Object> mTopBorder;
  Ref<Object> mPrefabPoint;
  Ref<Sprite> PointerSprite;
  Ref<Sprite> PointerChiSprite;
  Ref<Sprite> rim_;
  Color PointSpriteColor_show = kWhite;
  int age_ = 0;           // in ticks
  int visibleTicks_ = 0;  // counted only until it first shows
};

// Is drawn only while its parent's sprite is.
class FollPointStatue final : public Component {
 public:
  float TimeDistance = 0.1f;

 private:
  void onFrame() override;

  float waited_ = 0;
};

// A dot that travels from one point to the next, again and again.
class LinePoint final : public Component {
 public:
  Vec2 startPoint{0};
  Vec2 nextPoint{0};

 private:
  void onStart() override;
  void onFrame() override;
};
