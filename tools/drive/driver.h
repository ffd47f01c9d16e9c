#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/application.h"
#include "common/prelude.h"
#include "drive/temporary_folder.h"

namespace engine {
class Mixer;
class Window;
}  // namespace engine

namespace standin {
class Service;
}

struct DriverOptions {
  Options game;  // without a data folder, a temporary one is made and removed again
  std::uint64_t seed = 1;
  std::string now = "2026-03-10T12:00:00";
  std::filesystem::path levels;  // level files that replace the shipped ones
  int level = 0;                 // above 0: a player who has come that far enters that level
  bool tutorial = false;         // that level's tutorial has not been seen
  bool sound = false;            // feeds the audio device as the game does; SDL_AUDIODRIVER chooses it
};

// What the driver was asked to do cannot be done.
struct DriveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Runs the real game without a window, through real pointer and key events. One in a process.
// The game boots at the first call that needs it, so preferences, kits and the server can be prepared before.
// A PATH is an object's name or a path from one, found anywhere in the tree; "(Clone)" may be left out.
class Driver {
 public:
  explicit Driver(DriverOptions options = {});
  ~Driver();

  void boot();
  void quit();

  void tick(int count = 1);
  // Each tick runs through this, which must run exactly one, so that it can be timed or drawn. Empty for the plain one.
  void tickWith(std::function<void()> runOneTick) { runOneTick_ = std::move(runOneTick); }
  // Runs after every tick, so that it sees each moment of play; empty for none. Returns the one that it replaces, so
  // that a watcher can run it too and put it back when done.
  std::function<void()> afterEachTick(std::function<void()> watcher) {
    return std::exchange(afterTick_, std::move(watcher));
  }
  void wait(float seconds);
  // False when the condition did not come to hold within that much game time.
  bool waitUntil(const std::function<bool()>& condition, float atMostSeconds = 30);

  // Fails when the object is absent, hidden or covered.
  void tap(std::string_view path);
  // In the main camera's world units. Each runs the tick that delivers it.
  void press(Vec2 point);
  void move(Vec2 point);
  void release();
  void shoot(Vec2 point);
  // The same in screen pixels from the bottom left.
  void pressScreen(Vec2 pixel);
  void moveScreen(Vec2 pixel);
  void dragScreen(Vec2 from, Vec2 to, int ticks = 10);
  void key(char key);
  void type(const std::string& text);

  // In screen pixels from the bottom left. Fails when the object is absent.
  Vec2 centreOf(std::string_view path);
  // Prefers an object that is active, then one that can be seen. Empty when there is none.
  Ref<Object> find(std::string_view path);
  bool shown(std::string_view path);
  // Of the first Text on or below the object.
  std::string text(std::string_view path);
  std::string scene();
  // Type names, bottom first; the booster retry card, which is not on the stack, comes last.
  std::vector<std::string> panels();

  void screenshot(const std::filesystem::path& file);
  // Draws a frame on a hidden window, and says how many pictures the graphics card then holds.
  int drawAndCountTextures();

  standin::Service& server();
  const DriverOptions& options() const { return options_; }

 private:
  Ref<Object> need(std::string_view path);

  DriverOptions options_;
  std::optional<TemporaryFolder> temporaryFolder_;  // outlives the game
  std::unique_ptr<Application> game_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Mixer> mixer_;
  std::function<void()> runOneTick_;
  std::function<void()> afterTick_;
  bool booted_ = false;
};

// Active, and not faded out by a group above it.
bool isShown(const Object& object);
// The free booster's card at the start of a retried level; none when it is not there.
Ref<Object> boosterRetryCard();
