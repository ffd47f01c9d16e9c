#pragma once

// The status of the running level. Shots are resolved only in Playing and WaitForTarget2.
enum class GameState {
  Playing,
  Highscore,
  GameOver,
  Pause,
  Win,
  WaitForPopup,
  WaitAfterClose,
  BlockedGame,
  Tutorial,
  PreTutorial,
  WaitForTarget2,
};
