#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Object;

namespace screen {

// What the game sees, in pixels, whatever the size of the window. Fixed for the run.
Vec2 size();
void size(Vec2 pixels);

}  // namespace screen

// A key is its lower-case letter, or one of these.
inline constexpr char kBackKey = '\x1b';
inline constexpr char kEraseKey = '\b';
inline constexpr char kEnterKey = '\n';

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended };

  Phase phase;
  Vec2 position;
  Vec2 delta;
};

// The one pointer and the keys, as they stand for this tick. Positions are screen pixels from the bottom left.
namespace input {

bool pressed();   // went down in this tick
bool held();      // also in the tick of the press, not in that of the release
bool released();  // went up in this tick
Vec2 position();
std::optional<Touch> touch();

bool keyPressed(char key);
bool keyReleased(char key);
const std::string& typedText();

// The pointer is on something of the interface that takes input (while held, and in the tick of its release).
bool overInterface();
// A text field has the focus.
bool typing();

// While an object lays claim to the pointer and the keys, polling code and colliders see nothing: only the interface
// does. For what covers the game as another app would. The claim ends with the object or its deactivation.
void claimFor(const Object& cover);
// How the cover itself hears the keys.
bool claimedKeyReleased(char key);

}  // namespace input
}  // namespace engine
