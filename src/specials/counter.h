#pragma once

#include <string>

#include "common/prelude.h"

// Keeps the text on its object up to date. The object's name says what it shows: "Moves", "Score", "Scores", "Gems",
// "Lifes", "Level", "Target", "5BallsBoost", "ColorBallBoost" or "FireBallBoost".
class Counter final : public Component {
 private:
  void onStart() override;
  void onFrame() override;
  void showGoal();
  void showFiveMovesStock();
  void showRainbowStock();
  void showFireStock();

  Ref<Text> label;
  int m5BallsBoost = -1;
  int mColorBallBoost = -1;
  int mFireBallBoost = -1;
  int LastVertical = 0;
  int LastRounded = 0;
  int LastAnimals = 0;
  int LastAnimals2 = 0;
};
