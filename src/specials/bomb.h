/*
 * Declares the bomb, whose blast hangs on DestroyLogic rather than on the hit, so a pop that
 * starts elsewhere sets it off too.
 */
#pragma once

#include "specials/base_ball.h"

// Pops the bubbles around it.
class Ball_Bomb final : public BaseBall {
 public:
  using BaseBall::HitLogic;

  void SettingOutLine() override;
  void HitLogic(Ref<Object> hitBall) override;
  void DestroyLogic() override;

 private:
  static constexpr int kFirstExplosionOrder = 10;

  void onStart() override;
  void onRemove() override;
  void EffectAnimationLogic();
  void EffectLogic();
  // Runs as a bomb starts, so the orders count up from 10 again.
  static void BombAniInit() { BombAniLayer = kFirstExplosionOrder; }
  static void BombAniLayer_Add() { ++BombAniLayer; }

  // Later explosions are drawn over earlier ones.
  static inline int BombAniLayer = kFirstExplosionOrder;
  Ref<Object> mBombAni;
  Ref<ClipPlayer> mSke;
};
