#pragma once

#include "board/grid.h"
#include "board/level_data.h"
#include "board/level_status.h"
#include "play/mainscript.h"

// Short names for what nearly every rule of play asks about.
namespace play {

inline mainscript& turn() { return *mainscript::Instance; }
inline GameState status() { return GamePlay::Instance->GameStatus(); }
inline bool takesShots() { return status() == GameState::Playing || status() == GameState::WaitForTarget2; }
inline bool onWheel() { return LevelData::Mode == ModeGame::Rounded; }
// Where the goal is an empty field, a shot that reaches the top row does not stay there.
inline bool topRowPopsShots() {
  return LevelData::Mode == ModeGame::CleanAllBall || LevelData::Mode == ModeGame::Collect;
}

// Whatever lies further left has been parked out of play.
inline constexpr float kParkedLeftOf = -50;

inline Ref<Object> launcherBubble() { return turn().GetBoxCatapult_Grid()->Busy(); }
inline Ref<Object> nextBubble() { return turn().GetBoxSecond_Grid()->Busy(); }

}  // namespace play
