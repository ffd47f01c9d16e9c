#pragma once

#include <array>

#include "common/prelude.h"

class ball;

namespace autoplay {

// Keeps account of the boosters that the player pays for in the running level. Each one taken from the stock must take
// effect or go back to it: +5 moves are shot, or fired as bonus shots at the win, and a fire or rainbow bubble leaves
// the launcher as such. A booster bought meanwhile is taken for one given back, so that losses may be missed, never
// made up. Leaving the level by its quit button or a restart settles the account unjudged: that is the player's choice.
class BoosterLedger {
 public:
  // Once a tick. How many boosters it finds lost in this one: when the won panel shows, +5 moves whose moves are left
  // on the counter, and fire or rainbow bubbles that were never fired.
  int look();

 private:
  enum Kind { kMoves, kRainbow, kFire, kKinds };

  void reset();
  void noteLaunch();
  int judgeTheResult();

  bool known_ = false;
  std::array<int, kKinds> stock_{};
  std::array<int, kKinds> spent_{};  // and not yet accounted for
  Ref<ball> loaded_;
  int loadedKind_ = kKinds;  // the booster that the loaded bubble wears, if any
  bool judged_ = false;      // the won panel now showing
};

}  // namespace autoplay
