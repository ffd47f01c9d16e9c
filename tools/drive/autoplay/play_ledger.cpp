/*
 * Whatever the three watches find passes through one counter, which adds it to the caller's
 * outcome and, in a ledger that tells, reports the fault's complaint.
 */
#include "drive/autoplay/play_ledger.h"

namespace autoplay {

PlayLedger::PlayLedger(Driver& driver, Outcome& outcome, bool tells)
    : outcome_(outcome), tells_(tells), watcher_(driver, [this] {
        count(&Outcome::boostersLost, boosters_.look());
        for (int Outcome::*const fault : panels_.look()) count(fault, 1);
        count(&Outcome::refusedReleases, releases_.look() ? 1 : 0);
      }) {}

void PlayLedger::count(int Outcome::*fault, int times) {
  if (times <= 0) return;
  outcome_.*fault += times;
  // One report however many were counted.
  if (tells_) faults::report("the ledger", faultCountedIn(fault).complaint);
}

}  // namespace autoplay
