#pragma once

#include <string>
#include <vector>

#include "common/prelude.h"

class OverridePointMove;

// The dotted line from the launcher along the aim, and on from the first wall. It only draws.
// The dots ride a conveyor up two chains; placing and turning the chains' roots carries them along.
class OverrideGuideLine final : public Component {
 public:
  enum class ClickStatue { none, down, stay, up };

  // A stop of the conveyor: a height in one of the chains.
  struct Waypoint {
    float y;
    Ref<Object> path;
  };

  // Every dot that has started.
  struct GuideLineObservable {
    static void add(Ref<OverridePointMove> dot);
    static void Notif();

    static inline std::vector<Ref<OverridePointMove>> Listeners;
  };

  std::string PointPrefab;

  ClickStatue GetClickStatue() const { return mClickStatue; }
  void GetClickStatue(ClickStatue statue);
  void IsShowPoint(bool isshow);
  const std::vector<Ref<OverridePointMove>>& dots() const { return ShowPointList; }

 private:
  void onStart() override;
  void onFrame() override;
  Ref<OverridePointMove> GetPoint();
  bool placementIsDue();
  void SettingPaths();
  void moveChains(Vec2 joint);

  Ref<Object> mOnePoints;
  Ref<Object> mTwoPoints;
  Ref<Object> mBallShotPoint;
  ClickStatue mClickStatue = ClickStatue::none;
  float SettingPaths_time = 0;
  std::vector<Ref<OverridePointMove>> ShowPointList;
};
