#pragma once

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
  int previewMisses = 0;  // shots that attached in another cell than the one predicted
};

// Plays the running level to its won panel or continue offer as a fair player would: by sight and with the pointer,
// with a slightly unsteady hand, swapping when that is better, and without boosters.
Outcome playLevel(Driver& driver);

// The level has ended: its won panel, the continue offer or its lost panel is open.
bool levelIsOver();

// That player's best shot with the loaded bubble. It returns at the release.
void takeOneShot(Driver& driver, engine::Random& hand);

}  // namespace autoplay
