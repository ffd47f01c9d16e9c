#pragma once

#include <string_view>

#include "common/prelude.h"

// The light behind the launcher, in the colour of the bubble about to be shot.
class ShotBallBGAnimation final : public Component {
 public:
  enum class BallBGColor { green, red, violet, yellow, blue };

  bool GetIsCouldSetting = false;  // no tint until the first bubble has been presented

  static Ref<ShotBallBGAnimation> GetShotBallBG();

  // A tag that is no plain colour is ignored.
  void ShowBallBGAnimation(std::string_view ballTag, float delayTime);
  void ShowBallBGAnimation(BallBGColor color);
  // Back to the colour it had before it went dark.
  void ShowBallBGAnimation();
  void CloseBallBGAnimation();

 private:
  Ref<Sprite> ShotBallBGAni() const;

  static inline Ref<ShotBallBGAnimation> shotball;
  Color RecoverColor = kWhite;
};
