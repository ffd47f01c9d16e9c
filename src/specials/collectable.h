#pragma once

#include <vector>

#include "specials/base_ball.h"

// A cake that cannot be popped or dropped. It flies to the goal icon once nothing touches it, or the cakes it touches.
class Ball_Collect final : public BaseBall {
 public:
  static bool IsWin() { return IsAddCollecter && CollectCountList.empty(); }
  static int GetSurplusNumber() { return static_cast<int>(CollectCountList.size()); }

  void SettingOutLine() override;
  void DestroyLogic() override;

 private:
  void onStart() override;
  void onFrame() override { CheckStatue(); }
  void CheckStatue();
  // Nothing live touches this cake, nor any that it reaches and that is not in the list yet.
  bool CheckNearIsNull(std::vector<Ref<Ball_Collect>>& mlist) const;
  void release();
  Routine IE_CenterballContral(Ref<Object> mCenterball, Action action);

  static void AddCollocter(Ref<Ball_Collect> cake);
  static void RemoveCollecter(Ref<Ball_Collect> cake) { std::erase(CollectCountList, cake); }
  static void Init();

  static inline std::vector<Ref<Ball_Collect>> CollectCountList;  // not yet freed
  static inline bool IsAddCollecter = false;
  std::vector<Ref<Object>> NearMeshList;
  Ref<Object> MCenter;
  float checkTime = 0;
};
