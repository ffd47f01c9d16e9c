#include "drive/autoplay/stall_watch.h"

#include "board/game_switches.h"
#include "board/level_builder.h"
#include "drive/driver.h"
#include "drive/level_access.h"
#include "play/running_level.h"

namespace autoplay {

int Outcome::*StallWatch::look(bool shotInAir) {
  // The opening shows the goal and the first bubble, and unlocks the controls at its end. The settings menu and its
  // help card pause the level without a panel.
  const bool playing = levelRuns() && MGameSwitch::IsAllowShowPoint && MGameSwitch::GetGameLogicActiveStatue() &&
                       play::status() == GameState::Playing;
  const bool movesLeft = playing && LevelData::LimitAmount() > 0;
  // The panels come last: listing them is the dearest of these questions.
  const bool waits = playing && !(movesLeft && shotWouldBeAccepted()) && !shotInAir &&
                     creatorBall::Instance->IsStopBall && driver_.panels().size() == 1;
  if (!waits) {
    since_.reset();
    return nullptr;
  }
  if (!since_) {
    since_ = gameTime();
    told_ = false;
  }
  if (told_ || gameTime() - *since_ <= kLongestWaitForTheLauncher) return nullptr;
  told_ = true;
  int Outcome::*const count = movesLeft ? &Outcome::idleWithMoves : &Outcome::idleWithoutMoves;
  const Ref<Object> loaded = play::launcherBubble();
  logInfo("stall watch {:.2f}: {} ({} moves, {} in the launcher)", gameTime(), faultCountedIn(count).complaint,
      LevelData::LimitAmount(), loaded ? loaded->tag() : "nothing");
  return count;
}

}  // namespace autoplay
