#pragma once

#include "drive/autoplay/booster_ledger.h"
#include "drive/autoplay/panel_watch.h"
#include "drive/autoplay/release_watch.h"
#include "drive/autoplay/tick_watcher.h"

namespace autoplay {

// The booster ledger, the panel watch and the release watch, after every tick while it lives, counting what they find
// into the outcome. One that tells also reports each find as a fault of the run, as it happens.
class PlayLedger {
 public:
  PlayLedger(Driver& driver, Outcome& outcome, bool tells = false);

 private:
  void count(int Outcome::*fault, int times);

  Outcome& outcome_;
  const bool tells_;
  BoosterLedger boosters_;
  PanelWatch panels_;
  ReleaseWatch releases_;
  TickWatcher watcher_;  // last: it looks with all of the above
};

}  // namespace autoplay
