#pragma once

#include "common/game_state.h"
#include "common/prelude.h"

class GameTaskTip;

// The status of the running level, and what happens when the level is won or lost.
class GamePlay final : public Component {
 public:
  static inline Ref<GamePlay> Instance;

  GameState GameStatus() const { return gameStatus; }
  // A change to PreTutorial shows the goal banner, to GameOver the continue offer, to Win the win sequence.
  // WaitAfterClose returns to Playing a second later.
  void GameStatus(GameState status);

  void ShowPreTutorial();
  void ShowLevelCleared(bool show);
  // Pushes a bonus bubble. One after another they sweep from side to side.
  void GameWinShotAngle(Ref<Object> bubble);

 private:
  void onStart() override { Instance = *this; }

  Routine WaitAfterClose();
  void LoseAction();

  // win_sequence.cpp
  Routine WinAction();
  void stopPlay();
  void fireBonusBubble();

  GameState gameStatus = GameState::Playing;
  bool winStarted = false;
  Ref<Object> EampWin;
  float EampX = -3;
  bool EampshotLeft = true;
};
