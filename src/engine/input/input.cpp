#include "engine/input/input.h"

#include <deque>

#include "engine/core/object.h"
#include "engine/core/steps.h"
#include "engine/input/event_queue.h"
#include "engine/input/pointer_state.h"

namespace engine {
namespace {

struct PointerChange {
  enum class Kind { Press, Move, Release };

  Kind kind;
  Vec2 position;
};

struct Keys {
  std::string pressed;
  std::string released;
  std::string typed;
};

Vec2 screenSize{720, 1280};
std::deque<PointerChange> queuedChanges;
Keys queuedKeys;
Keys keys;
Keys claimedKeys;
input::PointerState pointer;
std::vector<Ref<const Object>> covers;
bool touchIsClaimed = false;

bool claimed() {
  return std::ranges::any_of(covers, [](const auto& cover) { return cover && cover->activeInTree(); });
}

}  // namespace

Vec2 screen::size() { return screenSize; }
void screen::size(Vec2 pixels) { screenSize = pixels; }

// Stops at the first press or release, so that the quickest tap is seen held for a frame.
void steps::readInput() {
  keys = std::exchange(queuedKeys, {});
  std::erase_if(covers, [](const auto& cover) { return !cover; });
  claimedKeys = claimed() ? std::exchange(keys, {}) : Keys{};

  const Vec2 before = pointer.position;
  pointer.pressed = pointer.released = false;
  while (!queuedChanges.empty() && !pointer.pressed && !pointer.released) {
    const PointerChange change = queuedChanges.front();
    queuedChanges.pop_front();
    if (change.kind == PointerChange::Kind::Release) {
      pointer.released = std::exchange(pointer.held, false);
    } else if (change.kind == PointerChange::Kind::Press || pointer.held) {
      pointer.pressed = !std::exchange(pointer.held, true);
      pointer.position = glm::clamp(change.position, Vec2{0}, screenSize);
    }
  }
  pointer.delta = pointer.pressed ? Vec2{0} : pointer.position - before;
  touchIsClaimed = claimed() || (touchIsClaimed && !pointer.pressed);
}

namespace input {

const PointerState& unclaimedPointer() { return pointer; }

bool pressed() { return pointer.pressed && !touchIsClaimed; }
bool held() { return pointer.held && !touchIsClaimed; }
bool released() { return pointer.released && !touchIsClaimed; }
Vec2 position() { return pointer.position; }

std::optional<Touch> touch() {
  if (!held() && !released()) return std::nullopt;
  const Touch::Phase resting = pointer.delta == Vec2{0} ? Touch::Phase::Stationary : Touch::Phase::Moved;
  return Touch{pressed()    ? Touch::Phase::Began
               : released() ? Touch::Phase::Ended
                            : resting,
      pointer.position, pointer.delta};
}

bool keyPressed(char key) { return keys.pressed.find(key) != std::string::npos; }
bool keyReleased(char key) { return keys.released.find(key) != std::string::npos; }
const std::string& typedText() { return keys.typed; }

void claimFor(const Object& cover) { covers.emplace_back(cover); }
bool claimedKeyReleased(char key) { return claimedKeys.released.find(key) != std::string::npos; }

namespace queue {

void press(Vec2 screenPoint) { queuedChanges.push_back({PointerChange::Kind::Press, screenPoint}); }
void move(Vec2 screenPoint) { queuedChanges.push_back({PointerChange::Kind::Move, screenPoint}); }
void release() { queuedChanges.push_back({PointerChange::Kind::Release, Vec2{0}}); }
void key(char key, bool down) { (down ? queuedKeys.pressed : queuedKeys.released) += key; }
void text(const std::string& typed) { queuedKeys.typed += typed; }

}  // namespace queue
}  // namespace input
}  // namespace engine
