#pragma once

#include <algorithm>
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
  int movesOutrun = 0;        // last moves ready to shoot after +5 moves that came when every move left was shot
  int previewMisses = 0;      // shots that attached in another cell than the one predicted
  int overlaps = 0;           // shots that left the launcher while another was still in the air
  int lossesInFlight = 0;     // shots in the air when a loss was tested for or declared
  int scrollsInFlight = 0;    // shots in the air while the field was free to scroll
  int colorlessLandings = 0;  // plain shots that landed without the colour they were loaded with
  int idleWithMoves = 0;      // spells in which the level had moves left but took no shot, with nothing in the way
  int idleWithoutMoves = 0;   // spells in which the level had no moves left but neither ended nor opened a panel
  int boostersLost = 0;       // paid for, and neither taking effect nor going back to stock
  int hiddenPanels = 0;       // spells in which the panel on top of the stack did not show or take input
  int shownBeneath = 0;       // spells in which a panel under the top showed or took taps over a level
  int barsOffTheMap = 0;      // spells in which the map's bar showed elsewhere than on the map
  int twinPanels = 0;         // spells in which a panel was in the stack twice
  int coveredByTheGame = 0;   // spells in which a panel that the player opened lay under one that the game opened
  int deadBackKeys = 0;       // back keys that opened nothing over a level with nothing shown over it
  int refusedReleases = 0;    // releases that shot nothing though the level was ready and the aim showed a cell
};

// What counts against the game in a play: its count in an outcome, its key in a play's result, how a play or a run of
// quick fire that saw it says so, how the totals name it, and whether the fair player looks for it too.
struct PlayFault {
  int Outcome::*count;
  const char* key;
  const char* complaint;
  const char* inTotals;
  bool fairPlayerLooks = false;
};
inline constexpr std::array kPlayFaults{
    PlayFault{&Outcome::previewMisses, "preview_misses", "a shot landed elsewhere than the aim showed",
        "preview misses", true},
    PlayFault{&Outcome::overlaps, "overlapping_shots", "a shot left the launcher while another was in the air",
        "overlapping shots"},
    PlayFault{&Outcome::lossesInFlight, "losses_in_flight", "a loss was tested for while a shot was in the air",
        "losses tested under a shot"},
    PlayFault{&Outcome::scrollsInFlight, "scrolls_in_flight", "the field was free to scroll under a shot in the air",
        "scrolls under a shot"},
    PlayFault{&Outcome::colorlessLandings, "colorless_landings", "a plain shot landed without its colour",
        "colourless landings"},
    PlayFault{&Outcome::idleWithMoves, "idle_with_moves", "moves left and nothing to shoot",
        "times with moves left and nothing to shoot"},
    PlayFault{&Outcome::idleWithoutMoves, "idle_without_moves",
        "no moves left, yet no panel opens and the level is not won", "times out of moves with no end"},
    PlayFault{&Outcome::boostersLost, "boosters_lost", "a booster was paid for and neither took effect nor came back",
        "boosters lost"},
    PlayFault{
        &Outcome::hiddenPanels, "hidden_panels", "the panel on top of the stack did not show", "hidden panels on top"},
    PlayFault{&Outcome::shownBeneath, "shown_beneath", "a panel under the top showed over the level",
        "panels shown under the top"},
    PlayFault{&Outcome::barsOffTheMap, "bars_off_the_map", "the map's bar showed off the map", "bars off the map"},
    PlayFault{&Outcome::twinPanels, "twin_panels", "a panel was in the stack twice", "panels in the stack twice"},
    PlayFault{&Outcome::coveredByTheGame, "covered_by_the_game",
        "a panel that the player opened was covered by one that the game opened", "panels covered by the game"},
    PlayFault{&Outcome::deadBackKeys, "dead_back_keys", "the back key opened nothing over the level", "dead back keys"},
    PlayFault{&Outcome::refusedReleases, "refused_releases",
        "a release shot nothing though the level was ready and the aim showed a cell",
        "releases refused while ready and aimed"},
};

constexpr const PlayFault& faultCountedIn(int Outcome::*count) {
  return *std::ranges::find(kPlayFaults, count, &PlayFault::count);
}

// Plays the running level to its won panel or continue offer as a fair player would: by sight and with the pointer,
// with a slightly unsteady hand, swapping when that is better, and without boosters.
Outcome playLevel(Driver& driver);

// The level has ended: its won panel, the continue offer or its lost panel is open.
bool levelIsOver();

// That player's best shot with the loaded bubble. It returns at the release.
void takeOneShot(Driver& driver, engine::Random& hand);

}  // namespace autoplay
