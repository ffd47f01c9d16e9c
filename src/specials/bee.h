#pragma once

#include "common/prelude.h"

// A combo bee. It hovers in one of the places of "Spiders", where falling bubbles bounce off it and gain in value.
class Bug final : public Component {
 public:
  enum class BeeStatue { Anim_bee, Anim_bee_x2 };

  int color = 0;  // above 0 once it has been promoted
  Ref<Object> poolParent;

  // Flies into a free place; there must be one.
  void mStart();
  void ChangeColor(int i);
  void ChangeStage();
  // Frees its place at once, flies off and returns to the pool.
  void MoveOut();

  int BugStage() const { return mBugStage; }
  void BugStage(int stage);

 private:
  void onCreate() override;
  void onContact(const Contact& contact) override;
  // True when it was not playing yet.
  bool play(BeeStatue animation);
  void faceLeft(bool left);
  void makeSolid(bool solid);
  void buzz();
  Routine knock(Vec2 direction);
  Routine spring(Vec2 to, Vec2 fromScale, Vec2 toScale);
  Routine leave();

  Ref<ClipPlayer> mDBUAC;
  Vec2 leftStartPos{0};
  Vec2 rightStartPos{0};
  bool UpdateStage = false;
  int mBugStage = 1;
};
