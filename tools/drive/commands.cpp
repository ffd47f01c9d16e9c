/*
 * Turns one line of text into one action and one JSON reply. `runCommand` reads the first word,
 * looks it up in `kCommands` and calls that handler, which reads its own arguments in order and
 * adds its results to the reply. Handlers report trouble by throwing, and `runCommand` makes a
 * failed reply of it. Those that reach the clock, the runtime or the bear directly boot the driver
 * first, as the driver's own methods do for themselves.
 */
#include "drive/commands.h"

#include "drive/arguments.h"
#include "drive/autoplay/player.h"
#include "drive/autoplay/quick_fire.h"
#include "drive/level_access.h"
#include "drive/online_commands.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "shell/character_animation.h"

namespace {

using nlohmann::json;

// With a key alone it reads, and with a type and a value after the key it writes. It does not boot
// the driver, so a preference can be set before the game starts.
void pref(Driver&, Arguments& arguments, json& reply) {
  const std::string key = arguments.word();
  if (arguments.empty()) {
    const auto value = prefs::value(key);
    // The stored value is a variant, and the visit gives the reply its own type; a key that is not
    // stored gives null.
    reply["value"] = value ? std::visit([](const auto& stored) { return json(stored); }, *value) : json();
    return;
  }
  const std::string type = arguments.word();
  if (type == "int") {
    prefs::setInt(key, arguments.integer());
  } else if (type == "float") {
    prefs::setFloat(key, arguments.number());
  } else if (type == "string") {
    prefs::setString(key, arguments.rest());
  } else {
    throw DriveError("the type must be int, float or string");
  }
  prefs::commit();
}

void key(Driver& driver, Arguments& arguments, json&) {
  const std::map<std::string, char> named{{"back", kBackKey}, {"erase", kEraseKey}, {"enter", kEnterKey}};
  const std::string name = arguments.word();
  // A named key or a single letter passes: "back" and "A" do, "ab" and "7" do not. The cast
  // matters, since `isalpha` is undefined for a negative char.
  if (!named.contains(name) && (name.size() != 1 || !std::isalpha(static_cast<unsigned char>(name[0]))))
    throw DriveError("there is no key " + name);
  // Letters go out in lower case, so "A" and "a" press the same key.
  driver.key(named.contains(name) ? named.at(name) : char(std::tolower(name[0])));
}

void find(Driver& driver, Arguments& arguments, json& reply) {
  const std::string path = arguments.rest();
  // This throws when nothing matches the path, so the object found next can be used without a
  // test.
  reply["text"] = driver.text(path);
  const Ref<Object> object = driver.find(path);
  reply.update({{"active", object->activeInTree()}, {"shown", isShown(*object)}, {"x", object->position().x},
      {"y", object->position().y}, {"children", json::array()}});
  for (const Ref<Object>& child : object->children()) reply["children"].push_back(child->name());
}

void state(Driver& driver, Arguments&, json& reply) {
  reply["scene"] = driver.scene();
  reply["panels"] = driver.panels();
  reply["faults"] = faults::count();
  if (faults::count() > 0) reply["fault_messages"] = faults::firstMessages();
  // The level's details are asked for in the game scene alone, where there is a level to describe.
  if (driver.scene() == "game") describeLevel(reply);
}

// Plays one of the bear's clips at once, as the game would, so that each can be looked at.
void bear(Driver& driver, Arguments& arguments, json&) {
  using Clip = SpineAnimationManager::PeopleSpienStatue;
  // Booting comes before the bear is looked for, as the scene must be there first.
  driver.boot();
  const std::string name = arguments.word();
  const std::optional<Clip> clip = parseEnum<Clip>(name);
  if (!clip) throw DriveError("the bear has no clip " + name);
  if (!SpineAnimationManager::Instance().GetPeopleSpine()) throw DriveError("there is no bear here");
  SpineAnimationManager::Instance().ContralPeopleAnimation(*clip, false, true);
}

void shiftClock(Driver& driver, Arguments& arguments, json&) {
  driver.boot();
  wallClock::shift(arguments.number());
}

void pause(Driver& driver, Arguments& arguments, json&) {
  driver.boot();
  // The clock moves between the pause and the resume, so whatever the game does on resuming
  // already finds the later time.
  runtime::pause(true);
  wallClock::shift(arguments.number());
  runtime::pause(false);
}

void drag(Driver& driver, Arguments& arguments, json&) {
  // The start is read in its own statement, because C++ leaves open the order in which two
  // arguments of one call are evaluated.
  const Vec2 from = arguments.point();
  driver.dragScreen(from, arguments.point());
}

void playLevel(Driver& driver, Arguments&, json& reply) {
  const autoplay::Outcome outcome = autoplay::playLevel(driver);
  // A stuck level becomes a failed reply and its shot counts are dropped.
  if (outcome.stuck) throw DriveError("no shot is accepted and no panel opens");
  reply.update({{"won", outcome.won}, {"shots", outcome.shots}, {"preview_misses", outcome.previewMisses}});
}

// The quick player's hunting hand for that long from here, its dice seeded by the second number or the run's seed. The
// faults that it finds are the run's, as in `state`.
void fireQuickly(Driver& driver, Arguments& arguments, json& reply) {
  const float seconds = arguments.number();
  // The dice are made anew for each command: "quickfire 30" rolls from the run's seed and
  // "quickfire 30 7" from 7, so repeating a line repeats its rolls.
  Random dice(arguments.empty() ? driver.options().seed : std::uint64_t(arguments.integer()));
  autoplay::fireQuickly(driver, dice, seconds);
  reply["faults"] = faults::count();
  if (faults::count() > 0) reply["fault_messages"] = faults::firstMessages();
}

using Command = void (*)(Driver&, Arguments&, json& reply);

// The handlers share one signature, and the lambdas capture nothing, which lets them convert to
// the plain function pointer. A name missing here is refused by `runCommand`.
const std::map<std::string, Command> kCommands{
    {"wait", [](Driver& driver, Arguments& arguments, json&) { driver.wait(arguments.number()); }},
    {"ready", [](Driver& driver, Arguments&, json&) { waitUntilReady(driver); }},
    {"tap", [](Driver& driver, Arguments& arguments, json&) { driver.tap(arguments.rest()); }},
    {"press", [](Driver& driver, Arguments& arguments, json&) { driver.press(arguments.point()); }},
    {"move", [](Driver& driver, Arguments& arguments, json&) { driver.move(arguments.point()); }},
    {"release", [](Driver& driver, Arguments&, json&) { driver.release(); }},
    {"shoot", [](Driver& driver, Arguments& arguments, json&) { driver.shoot(arguments.point()); }},
    {"autoplay", playLevel},
    {"quickfire", fireQuickly},
    {"bear", bear},
    {"drag", drag},
    {"key", key},
    {"type", [](Driver& driver, Arguments& arguments, json&) { driver.type(arguments.rest()); }},
    {"clock", shiftClock},
    {"pause", pause},
    {"pref", pref},
    {"find", find},
    {"state", state},
    {"server", serverCommand},
    {"social", socialCommand},
    {"screenshot", [](Driver& driver, Arguments& arguments, json&) { driver.screenshot(arguments.rest()); }},
    {"quit",
        [](Driver& driver, Arguments&, json&) {
          // Even as the first command, this starts the game before asking it to end.
          driver.boot();
          runtime::requestQuit();
        }},
};

}  // namespace

json runCommand(Driver& driver, const std::string& line) {
  try {
    Arguments arguments(line);
    const std::string name = arguments.word();
    if (!kCommands.contains(name)) throw DriveError("there is no command " + name);
    json reply{{"ok", true}};
    kCommands.at(name)(driver, arguments, reply);
    // The reply leaves here only if the handler returned. After a throw, a half-filled one is lost
    // with this block, though what the handler already did to the game stays done.
    return reply;
  } catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}
