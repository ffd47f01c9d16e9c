/*
 * Follows each shot from launcher to landing and counts in Outcome what goes wrong on the way. A
 * bubble seen loaded in one tick and fired by the next becomes a Flight, which is judged and
 * dropped once it no longer flies. look sets the order of these steps within a tick.
 */
#include "drive/autoplay/flight_watch.h"

#include "board/field_scroll.h"
#include "drive/driver.h"
#include "drive/level_access.h"
#include "play/ball.h"
#include "play/running_level.h"

namespace autoplay {

FlightWatch::FlightWatch(Driver& driver, Outcome& outcome)
    : driver_(driver), outcome_(outcome), stalls_(driver), lastShotAt_(gameTime()), watcher_(driver, [this] {
        look();
      }) {}

bool FlightWatch::fireFlying() const {
  return std::ranges::any_of(flights_, [](const Flight& flight) { return flight.shot.fire(); });
}

bool FlightWatch::hangs() const {
  return std::ranges::any_of(
      flights_, [](const Flight& flight) { return gameTime() - flight.shot.firedAt() > kLongestFireFlight; });
}

void FlightWatch::look() {
  // Landings go first, so that a shot that lands in the tick in which the next one leaves is no
  // overlap.
  judgeLandings();
  if (levelRuns()) {
    noteLaunch();
    checkTheField();
  }
  // Comes after noteLaunch, which still needs the bubble of the tick before.
  const Ref<Object> launcher = levelRuns() ? play::launcherBubble() : Ref<Object>();
  if (launcher && !launcher->get<ball>()->HadShoot) {
    loaded_.emplace(launcher);
  } else {
    loaded_.reset();
  }
  if (int Outcome::*const stall = stalls_.look(anyFlying())) ++(outcome_.*stall);
}

void FlightWatch::judgeLandings() {
  // The predicate judges as well as selects; it runs once for each flight.
  std::erase_if(flights_, [this](const Flight& flight) {
    if (flight.shot.flying()) return false;
    outcome_.judged += flight.shot.present();
    outcome_.previewMisses += flight.shot.missedPreview();
    if (flight.shot.lostColor()) {
      logInfo("flight watch {:.2f}: a plain shot landed without its colour", gameTime());
      ++outcome_.colorlessLandings;
    }
    return true;
  });
}

// What was loaded in the tick before has left the launcher in this one.
void FlightWatch::noteLaunch() {
  if (!loaded_ || !loaded_->fired()) return;
  ++outcome_.shots;
  lastShotAt_ = gameTime();
  if (anyFlying()) {
    logInfo("flight watch {:.2f}: a shot left while another was in the air", gameTime());
    ++outcome_.overlaps;
  }
  // Added after the overlap test, or the shot would count as its own company.
  flights_.push_back({*loaded_});
  loaded_.reset();
}

// Nothing may end the level or move the field under a shot in the air: its turn is not over.
void FlightWatch::checkTheField() {
  const bool checking = play::turn().lossCheckPending();
  const bool lost = play::status() == GameState::GameOver;
  // Only the change counts: a loss check already pending before the shot left is not held against
  // it. Scrolling below is judged as a state instead, so a shot fired into a field already free to
  // move is counted.
  const bool lossBegins = (checking && !lossCheckWasPending_) || (lost && !wasLost_);
  lossCheckWasPending_ = checking;
  wasLost_ = lost;
  if (!scroll_) scroll_ = findObject<CheckMeshMove>("StartFallMesh");
  const bool scrolls = scroll_ && scroll_->IsCouldMove;
  for (Flight& flight : flights_) {
    if (lossBegins && !std::exchange(flight.underLossTest, true)) {
      logInfo("flight watch {:.2f}: a loss is tested for under a shot in the air", gameTime());
      ++outcome_.lossesInFlight;
    }
    if (scrolls && !std::exchange(flight.underScroll, true)) {
      logInfo("flight watch {:.2f}: the field is free to scroll under a shot in the air", gameTime());
      ++outcome_.scrollsInFlight;
    }
  }
}

}  // namespace autoplay
