#pragma once

// How a level is won. The number is the one on the MODE line of its file.
enum class ModeGame {
  Vertical,      // clear the top row
  Rounded,       // free the centre of a turning wheel
  Animals,       // has no goal
  CleanAllBall,  // clear every bubble
  Collect,       // free every cake
};

// What a level limits.
enum class LIMIT { MOVES };

// Whether the field hangs from the ceiling and scrolls.
constexpr bool scrolls(ModeGame mode) {
  return mode == ModeGame::Vertical || mode == ModeGame::CleanAllBall || mode == ModeGame::Collect;
}
