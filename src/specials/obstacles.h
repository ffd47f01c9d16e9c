#pragma once

#include "specials/base_ball.h"

// Pops the shot that settles next to it. Only fire, a blast or a fall removes it.
class Ball_ThornBall final : public BaseBall {
 public:
  using BaseBall::HitLogic;

  void SettingOutLine() override;
  void HitLogic(Ref<Object> hitBall) override;
};

// Lets a shot through and is used up by it.
class Ball_Soap final : public BaseBall {
 public:
  bool IsTopBorderSoap() const { return mIsTopBorderSoap; }

 private:
  void onStart() override;

  bool mIsTopBorderSoap = false;
};

// Joins no group. It never registers with its `ball`, so the fire ball burns it like a plain bubble.
class Ball_Stone final : public BaseBall {
 public:
  void DestroyLogic() override {}

 private:
  void onStart() override {}
};
