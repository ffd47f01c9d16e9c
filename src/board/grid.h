#pragma once

#include <string>

#include "common/prelude.h"
#include "common/shot_rule.h"

class ball;
class bouncer;

// A place for one bubble: a cell of the field, or a launcher slot, which its name tells. Slots refill themselves.
class Grid final : public Component {
 public:
  // A swap is animating: the slots neither refill nor let go.
  static inline bool waitForAnim = false;

  float offset = 0;       // how far the cell's row is shifted
  bool IsTopBox = false;  // a cell of the clear-the-top goal

  // On "boxCatapult".
  Ref<Object> boxSecond;  // set by the scene
  Ref<Object> LastShotBall;

  // The occupant. Writing none is ignored: a falling bubble keeps its cell until it is removed.
  Ref<Object> Busy() const { return busy; }
  void Busy(Ref<Object> bubble);
  Ref<ball> GetMBusyBall() const { return mbusyBall; }
  void CleanBusy() { busy = nullptr; }
  // A shot may take it: it is empty, or holds soap, which the shot bursts.
  bool TakesAShot() const { return !busy || letsAShotThrough(busy->tag()); }

  Ref<Object> CreatTopStar() const;

  // launcher_slots.cpp
  // Moves given during the level, by the +5 booster, the continue offer or the "go on" menu before the loss: every one
  // of them can be shot.
  static void GrantMoves(int moves);
  // Lets the next-bubble slot make one more.
  void CouldCreatBall(bool allowed);
  // Puts the bubble made last back on the next-bubble slot, if it is still waiting to be shot.
  bool ResetBoxSecond();
  void BoxSecondCreatBall();
  static Ref<Object> GetShotBallBG1();
  static Ref<Object> GetShotBallBG2();
  Ref<bouncer> GetCatapult();
  // Whether the occupant rests in the slot.
  bool GetChecking();

 private:
  enum class Role { Cell, Launcher, Next, First };

  void onStart() override;
  void onFrame() override;
  void onContactStay(const Contact& contact) override;

  void hold(Ref<Object> bubble);
  void refillLauncher();
  void takeNextBubble(Ref<Object> bubble);
  void refillNext();
  void makeBubble();
  void releaseIfGone();
  void CheckBallPos();
  void SetLevelSerialNumberBall();
  void AutoCheckClickChangeTip();

  Role role = Role::Cell;
  Ref<Object> busy;
  Ref<ball> mbusyBall;
  Ref<Object> _Ball;
  Ref<Object> LastBoxCatapultBusy;
  Ref<Object> LastBoxSecond;
  Ref<bouncer> Catapult;
  // On "boxSecond": bubbles made so far, and whether one more may be made. The first two need no permission.
  int mCreatball = 0;
  bool IsCouldCreatBall = true;
  bool boxCatapultIsNull = true;  // emptied by a launch, not by accident
  int BoxSecondNumber = 0;
  float mTime = 0;
};
