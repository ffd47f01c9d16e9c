#pragma once

#include "common/prelude.h"
#include "drive/autoplay/player.h"

class Driver;

namespace autoplay {

// Longer than any wait that the game makes, with nothing open over the level, between one shot's turn and the next
// shot or the level's end: the launcher's hand-over, the +5 moves' flight to the counter and the shot ban that covers
// it, the wheel's turn, a long fall or a string of blasts.
inline constexpr float kLongestWaitForTheLauncher = 6;

// While the level is playing, no shot is in the air and nothing is open over it, a level with moves left must soon take
// a shot, and one with none must soon open a panel or be won. This tells when that has not happened for longer than
// the game ever waits. The level's opening, with its goal banner, does not count, nor a pause under the settings menu.
class StallWatch {
 public:
  explicit StallWatch(Driver& driver) : driver_(driver) {}

  // Once a tick, with whether a shot that the caller follows is in the air. Tells each spell once, in the tick that it
  // has lasted too long, by the count of an outcome that it raises (`Outcome::idleWithMoves` or
  // `Outcome::idleWithoutMoves`); empty otherwise.
  int Outcome::*look(bool shotInAir);
  // The level takes a shot, or is not playing, or something is open over it: nothing is left to judge.
  bool settled() const { return !since_; }

 private:
  Driver& driver_;
  std::optional<float> since_;  // when the level last began to wait with nothing to show for it
  bool told_ = false;
};

}  // namespace autoplay
