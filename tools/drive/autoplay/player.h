#pragma once

#include <array>

class Driver;

namespace engine {
class Random;
}

namespace autoplay {

struct Outcome {
  bool won = false;
  bool stuck = false;  // for 30 s no shot was accepted and no panel opened
  int score = 0;
  int stars = 0;
  int shots = 0;
  int judged = 0;             // shots whose landing was seen in the tick it happened
  int previewMisses = 0;      // shots that attached in another cell than the one predicted
  int overlaps = 0;           // shots that left the launcher while another was still in the air
  int lossesInFlight = 0;     // shots in the air when a loss was tested for or declared
  int scrollsInFlight = 0;    // shots in the air while the field was free to scroll
  int colorlessLandings = 0;  // plain shots that landed without the colour they were loaded with
};

// What a shot may go through that counts against the game: its count in an outcome, its key in a play's result, how
// a play or a run of quick fire that saw it says so, and how the totals name it.
struct ShotFault {
  int Outcome::*count;
  const char* key;
  const char* complaint;
  const char* inTotals;
};
inline constexpr std::array kShotFaults{
    ShotFault{
        &Outcome::previewMisses, "preview_misses", "a shot landed elsewhere than the aim showed", "preview misses"},
    ShotFault{&Outcome::overlaps, "overlapping_shots", "a shot left the launcher while another was in the air",
        "overlapping shots"},
    ShotFault{&Outcome::lossesInFlight, "losses_in_flight", "a loss was tested for while a shot was in the air",
        "losses tested under a shot"},
    ShotFault{&Outcome::scrollsInFlight, "scrolls_in_flight", "the field was free to scroll under a shot in the air",
        "scrolls under a shot"},
    ShotFault{&Outcome::colorlessLandings, "colorless_landings", "a plain shot landed without its colour",
        "colourless landings"},
};

// Plays the running level to its won panel or continue offer as a fair player would: by sight and with the pointer,
// with a slightly unsteady hand, swapping when that is better, and without boosters.
Outcome playLevel(Driver& driver);

// The level has ended: its won panel, the continue offer or its lost panel is open.
bool levelIsOver();

// That player's best shot with the loaded bubble. It returns at the release.
void takeOneShot(Driver& driver, engine::Random& hand);

}  // namespace autoplay
