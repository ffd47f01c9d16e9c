#pragma once

#include <list>
#include <optional>

#include "common/prelude.h"
#include "drive/autoplay/player.h"
#include "drive/autoplay/shot_watch.h"
#include "drive/autoplay/stall_watch.h"
#include "drive/autoplay/tick_watcher.h"

class CheckMeshMove;
class Driver;

namespace autoplay {

// No shot, not even a fire bubble zigzagging between the walls, stays in the air longer.
inline constexpr float kLongestFireFlight = 10;

// Looks at the running level after every tick while it lives: every shot that leaves the launcher is followed to its
// landing and judged in the tick it lands, and what happens to the field while a shot is in the air is checked.
// Each fault is counted once for each shot it befalls. Between shots, a level that neither takes the next nor ends is
// counted too, once for each spell.
class FlightWatch {
 public:
  FlightWatch(Driver& driver, Outcome& outcome);
  FlightWatch(const FlightWatch&) = delete;
  FlightWatch& operator=(const FlightWatch&) = delete;

  bool anyFlying() const { return !flights_.empty(); }
  bool fireFlying() const;
  // One has been in the air for longer than any shot flies.
  bool hangs() const;
  float lastShotAt() const { return lastShotAt_; }
  // A level waited for longer than the game ever makes it wait, with moves left or without.
  bool stalled() const { return outcome_.idleWithMoves + outcome_.idleWithoutMoves > 0; }
  // Nothing is left for the stall watch to judge.
  bool settled() const { return stalls_.settled(); }

 private:
  struct Flight {
    ShotWatch shot;
    bool underLossTest = false;
    bool underScroll = false;
  };

  void look();
  void judgeLandings();
  void noteLaunch();
  void checkTheField();

  Driver& driver_;
  Outcome& outcome_;
  std::optional<ShotWatch> loaded_;
  std::list<Flight> flights_;
  StallWatch stalls_;
  Ref<CheckMeshMove> scroll_;
  bool lossCheckWasPending_ = false;
  bool wasLost_ = false;
  float lastShotAt_;
  TickWatcher watcher_;  // last: it looks at all of the above
};

}  // namespace autoplay
