#pragma once

#include <vector>

#include "specials/base_ball.h"

class ColorBallScript;

// A coloured bubble that takes another colour after every bout. The class also keeps the ban that makes the player
// wait for those changes, which holds in every level.
class Ball_ChangeColorBall final : public BaseBall {
 public:
  using BaseBall::HitLogic;

  BallColor StartType = BallColor::blue;

  static bool IsCoudShotBall() { return !IsBanShotball; }
  static void ChangeColor_BanShotBall_true() { IsBanShotball = true; }
  static void ChangeColor_BanShotBall_false() { IsBanShotball = false; }
  // The bout is over: the bubbles in view change, and the ban is lifted a moment later.
  static void Notif();

  bool GetStatue() const { return mStatue; }
  void SettingOutLine() override;
  void HitLogic(Ref<Object> hitBall) override;
  void HitLater() override;

 private:
  void onStart() override;
  void onBecameVisible() override { mStatue = true; }
  void onBecameInvisible() override { mStatue = false; }
  std::optional<BallColor> drawOtherColor() const;
  void wear(BallColor color);
  void ColorChange(Action action);

  static void AddListener(Ref<Ball_ChangeColorBall> listener) { Listener.push_back(listener); }
  static void ListenerInit();
  static Routine IE_delay(int shotsAtNotice);

  static inline std::vector<Ref<Ball_ChangeColorBall>> Listener;
  static inline bool IsBanShotball = false;
  bool mStatue = false;  // a camera sees the bubble
  Ref<ColorBallScript> mColorBallScript;
  std::vector<Ref<Sprite>> ColorChangeSRList;
};
