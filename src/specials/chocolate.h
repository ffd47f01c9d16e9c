#pragma once

#include <vector>

#include "specials/base_ball.h"

// A little mixer that holds up whatever hangs from it, until it is hit or has next to nothing left to hold.
class Ball_Cholcolate final : public BaseBall {
 public:
  using BaseBall::HitLogic;

  // The anchors of the field besides its top row.
  static inline std::vector<Ref<Object>> CholcolateList;

  void SettingOutLine() override;
  void HitLogic(Ref<Object> hitBall) override;
  void DestroyLogic() override;

 private:
  void onStart() override;
  void MDestroy();
  Routine CheckNearBallNumber();

  static void AddCholclateList(Ref<Object> bubble) { CholcolateList.push_back(bubble); }
  static void RemoveCholcolate(Ref<Object> bubble) { std::erase(CholcolateList, bubble); }
  static void ListInit() { CholcolateList.clear(); }

  Ref<ClipPlayer> mAnimation;
};
