/*
 * Runs the game under a simulated clock and plays its user. Input methods queue an event and then
 * run a tick, so the game has met the event when they return. Everything moves through `tick`,
 * which boots the game at first use and calls the after-tick look that watchers hang on. Objects
 * are found by name paths in the live tree, and trouble is thrown as a `DriveError`. The
 * constructor only prepares the game; `boot` starts it and enters the level asked for.
 */
#include "drive/driver.h"

#include "drive/level_access.h"
#include "engine/audio/mixer.h"
#include "engine/core/runtime.h"
#include "engine/input/event_queue.h"
#include "engine/input/input.h"
#include "engine/render/window.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "shell/ui_manager.h"
#include "standin/local_server.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTicksHeldForAShot = 3;
constexpr std::string_view kBoosterRetryCard = "BoosterRetryRewardPanel";
constexpr std::string_view kBoosterRetryCardCopy = "BoosterRetryRewardPanel(Clone)";

// With `anywhere`, the first part of the path may match at any depth, but each later part must be
// a direct child of the one before: "Shop/Close" finds a Close right under a Shop, wherever that
// Shop is.
void collectMatches(
    const std::vector<Ref<Object>>& objects, std::string_view path, bool anywhere, std::vector<Ref<Object>>& found) {
  const std::string_view first = path.substr(0, path.find('/'));
  for (const Ref<Object>& object : objects) {
    const std::string_view name = object->name();
    // "Card" matches "Card" and "Card(Clone)" but not "Cards". The prefix test goes first, so
    // `substr` cannot start past the end of the name.
    if (name.starts_with(first) && (name == first || name.substr(first.size()) == "(Clone)")) {
      // The first part equals the whole path when no slash is left, so this object is the one
      // sought.
      first == path ? found.push_back(object)
                    : collectMatches(object->children(), path.substr(first.size() + 1), false, found);
    }
    if (anywhere) collectMatches(object->children(), path, true, found);
  }
}

bool isWithin(Ref<Object> object, const Object& branch) {
  while (object && object.get() != &branch) object = object->parent();
  return bool(object);
}

Vec2 centreOnScreen(const Object& object) {
  const Vec2 pivotToCentre = object.toWorld().vector(object.rect().centre());
  // One scale, taken from the width, serves both axes. If 1080 pixels span 5.4 units, a pixel is
  // 0.005 units, and a centre 0.1 units from the pivot lies 20 pixels away.
  const float unitsPerPixel =
      (screenToWorldFor(object, screen::size()) - screenToWorldFor(object, Vec2{0})).x / screen::size().x;
  return screenPointOf(object) + pivotToCentre / unitsPerPixel;
}

Vec2 onScreen(Vec2 worldPoint) {
  if (!Camera::main()) throw DriveError("this scene has no main camera");
  return Camera::main()->worldToScreen(worldPoint);
}

}  // namespace

// An ancestor whose group is fully transparent hides everything below it, so the question climbs
// to the root.
bool isShown(const Object& object) {
  const Ref<Group> group = object.get<Group>();
  return object.activeInTree() && (!group || group->opacity > 0) && (!object.parent() || isShown(*object.parent()));
}

Ref<Object> boosterRetryCard() { return findObject(kBoosterRetryCardCopy); }

Driver::Driver(DriverOptions options) : options_(std::move(options)) {
  const std::optional<DateTime> now = DateTime::parse(options_.now);
  if (!now) throw DriveError("the time must be written like 2026-03-10T12:00:00");
  // The clock and the dice are set before the game is made, so that its construction already meets
  // them.
  runtime::simulated(true);
  wallClock::set(*now);
  seedRandom(options_.seed);

  // Without a data folder of its own the run gets a temporary one, held by the driver.
  if (options_.game.dataDir.empty()) options_.game.dataDir = temporaryFolder_.emplace().path();
  game_ = std::make_unique<Application>(options_.game);
  if (!options_.levels.empty()) resources::mount("Levels", options_.levels);
  if (options_.level > 0) prepareToEnterLevel(options_.level, options_.tutorial);
}

Driver::~Driver() = default;

void Driver::boot() {
  // The flag is set before the work, since `tick` and others called below boot again and would
  // otherwise recurse without end.
  if (std::exchange(booted_, true)) return;
  if (options_.sound) mixer_ = std::make_unique<Mixer>();
  game_->start();
  tick(2);
  if (options_.level > 0) enterLevel(*this, options_.level);
}

void Driver::quit() { game_->close(); }

void Driver::tick(int count) {
  boot();
  for (; count > 0; --count) {
    // A replacement for the runtime's tick may be set; either way the look runs after the tick is
    // done.
    runOneTick_ ? runOneTick_() : runtime::tick();
    if (afterTick_) afterTick_();
  }
}

void Driver::wait(float seconds) { tick(int(std::lround(seconds * kTicksPerSecond))); }

bool Driver::waitUntil(const std::function<bool()>& condition, float atMostSeconds) {
  boot();
  // The condition is tested before the first tick and after each one, so one that already holds
  // costs no time. With 3 ticks allowed it is tested up to 4 times.
  for (long left = std::lround(atMostSeconds * kTicksPerSecond); !condition(); --left) {
    if (left <= 0) return false;
    tick();
  }
  return true;
}

// Refuses a target that a player could not touch: hidden, shrunk to nothing, off the screen or
// covered.
void Driver::tap(std::string_view path) {
  const Ref<Object> target = need(path);
  const Vec2 point = centreOnScreen(*target);
  if (!isShown(*target) || target->worldScale().x == 0) throw DriveError(target->path() + " is hidden");
  if (!Rect{Vec2{0}, screen::size()}.contains(point)) throw DriveError(target->path() + " is off the screen");

  const Ref<Object> hit = interfaceObjectAt(point);
  // A hit on the target, on something inside it or on its direct parent is accepted, and so is a
  // point where the interface has nothing.
  if (hit && !isWithin(hit, *target) && hit != target->parent()) {
    throw DriveError(target->path() + " is covered by " + hit->path());
  }
  pressScreen(point);
  release();
}

void Driver::press(Vec2 point) {
  boot();
  pressScreen(onScreen(point));
}

void Driver::move(Vec2 point) {
  boot();
  moveScreen(onScreen(point));
}

void Driver::release() {
  boot();
  input::queue::release();
  tick();
}

void Driver::shoot(Vec2 point) {
  press(point);
  // The press has already run one tick, so 1 + 2 makes the three held before the release.
  tick(kTicksHeldForAShot - 1);
  release();
}

void Driver::pressScreen(Vec2 pixel) {
  boot();
  input::queue::press(pixel);
  tick();
}

void Driver::moveScreen(Vec2 pixel) {
  boot();
  input::queue::move(pixel);
  tick();
}

void Driver::dragScreen(Vec2 from, Vec2 to, int ticks) {
  pressScreen(from);
  // The last step lands exactly on the end point: four ticks go to 25, 50, 75 and 100 percent of
  // the way. With no ticks the pointer is let go where it was pressed.
  for (int step = 1; step <= ticks; ++step) moveScreen(glm::mix(from, to, float(step) / float(ticks)));
  release();
}

void Driver::key(char key) {
  boot();
  // Down and up get a tick each, so the game sees the key held for one.
  for (const bool down : {true, false}) {
    input::queue::key(key, down);
    tick();
  }
}

// Letter by letter and with their keys, as a keyboard sends them.
void Driver::type(const std::string& text) {
  boot();
  for (const char32_t character : decodeUtf8(text)) {
    input::queue::text(encodeUtf8({&character, 1}));
    // The text and the key press fall in the same tick. "A" sends the text "A" with key "a", while
    // a digit or an accented letter sends text alone. The test against 128 keeps `isalpha` within
    // the range it accepts.
    character < 128 && std::isalpha(int(character)) ? key(char(std::tolower(int(character)))) : tick();
  }
}

Vec2 Driver::centreOf(std::string_view path) { return centreOnScreen(*need(path)); }

Ref<Object> Driver::find(std::string_view path) {
  boot();
  std::vector<Ref<Object>> found;
  collectMatches(rootObjects(), path, true, found);
  if (found.empty()) return {};
  // Several objects may share a path. One that is shown ranks 2, one active but transparent 1 and
  // an inactive one 0; among equals the first found wins.
  return std::ranges::max(found, {}, [](const Ref<Object>& each) { return each->activeInTree() + isShown(*each); });
}

Ref<Object> Driver::need(std::string_view path) {
  const Ref<Object> found = find(path);
  if (!found) throw DriveError(fmt::format("there is no {}", path));
  return found;
}

bool Driver::shown(std::string_view path) {
  const Ref<Object> found = find(path);
  return found && isShown(*found);
}

// A path that matches nothing throws, while an object without a label gives an empty string.
std::string Driver::text(std::string_view path) {
  const Ref<Text> label = need(path)->getInTree<Text>();
  return label ? label->text : "";
}

std::string Driver::scene() {
  boot();
  return scenes::activeName();
}

std::vector<std::string> Driver::panels() {
  boot();
  std::vector<std::string> names;
  // Asking for the manager would make it, and the first interface root would then take itself for a copy.
  if (!UIManager::IsActionUIManage) return names;
  for (const UIPanelType type : UIManager::Instance().openTypes()) names.push_back(enumName(type));
  // The free booster's card at the start of a retried level holds up the level as a panel does, but it is not on the
  // stack; it lies over everything else.
  if (boosterRetryCard()) names.emplace_back(kBoosterRetryCard);
  return names;
}

void Driver::screenshot(const fs::path& file) {
  boot();
  // The hidden window is made for the first picture and then kept, shared with
  // `drawAndCountTextures`.
  if (!window_) window_ = std::make_unique<Window>(Window::Kind::Hidden, "Popcomb");
  if (!files::write(fs::absolute(file), encodePng(window_->screenshot())))
    throw DriveError("cannot write " + file.string());
}

int Driver::drawAndCountTextures() {
  boot();
  if (!window_) window_ = std::make_unique<Window>(Window::Kind::Hidden, "Popcomb");
  window_->present();
  return window_->texturesHeld();
}

// The service belongs to the game's local server, so the reference must not outlive the game.
standin::Service& Driver::server() {
  if (!game_->localServer()) throw DriveError("the local server is not running");
  return game_->localServer()->service();
}
