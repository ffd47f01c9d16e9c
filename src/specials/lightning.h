#pragma once

#include "specials/base_ball.h"

// Drops every other bubble of its row.
class Ball_Lightting final : public BaseBall {
 public:
  using BaseBall::HitLogic;

  void SettingOutLine() override;
  void HitLogic(Ref<Object> hitBall) override;
  void DestroyLogic() override;

 private:
  void EffectAnimationLogic();
  void EffectLogic();

  Ref<ClipPlayer> mSke;   // the bolt on the bubble
  Ref<ClipPlayer> mSke2;  // the flash along the row
};
