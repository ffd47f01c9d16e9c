#pragma once

#include <vector>

#include "common/ball_color.h"
#include "common/prelude.h"

class ball;

// What makes a bubble special. It sits beside `ball` and decides how the bubble answers a hit, a pop or a fall.
class BaseBall : public Component {
 public:
  BallColor mBallType = BallColor::blue;
  // The bubble has taken over its own removal, so the ordinary pop or fall stops after DestroyLogic.
  bool IsBreakLogic = false;
  bool IsDestroyed = false;

  // Empties the lists that the kinds keep per level. Call it before the bubbles of the new field start.
  static void InitList();

  // Puts the look on. It runs as the bubble is made, before its start.
  virtual void SettingOutLine() {}
  // A shot has settled next to the bubble, or the fire ball touches it.
  virtual void HitLogic(Ref<Object> /*hitBall*/) {}
  void HitLogic(Ref<Object> hitBall, float delayTime);
  // The end of a bout.
  virtual void HitLater() {}
  // A pop or a fall has reached the bubble.
  virtual void DestroyLogic() { IsDestroyed = true; }

 protected:
  using LevelReset = void (*)();

  void onStart() override;

  // Has InitList run the reset from now on; a second request for the same one is ignored.
  static void AddInitFunction(LevelReset reset);
  static bool isFireBall(Ref<Object> bubble);
  static void pop(Ref<Object> bubble);

  ball& bubble() const;
  Sprite& body() const;
  Sprite& face() const;
  std::vector<Ref<Object>> neighbourCells() const;

 private:
  Routine hitAfter(Ref<Object> hitBall, float delayTime);

  static inline std::vector<LevelReset> InitFunction;
};

// The bubble in a cell, or an empty Ref.
Ref<Object> occupantOf(Ref<Object> cell);
// The bubble exists and has neither popped nor begun to fall.
bool isLiveBubble(Ref<Object> bubble);
