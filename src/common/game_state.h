#pragma once

#include <array>
#include <string_view>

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

constexpr std::string_view nameOf(GameState state) {
  constexpr std::array names{"Playing", "Highscore", "GameOver", "Pause", "Win", "WaitForPopup", "WaitAfterClose",
      "BlockedGame", "Tutorial", "PreTutorial", "WaitForTarget2"};
  return names.at(static_cast<size_t>(state));
}
