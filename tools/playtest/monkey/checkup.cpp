/*
 * Checks that the game still responds to a player, and throws when it does not. After a repair it
 * fires a shot in the level that runs, if there is one, then goes through the map into a level and
 * fires there. reach() drives these steps: it waits for a goal and, while that stays false, lets
 * trySomething() tap, go back or shoot. A step that runs out of time or tries ends in giveUp(),
 * which describes the state it found.
 */
#include "playtest/monkey/checkup.h"

#include "drive/autoplay/stall_watch.h"
#include "drive/level_access.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/pointer.h"
#include "play/ball.h"
#include "play/running_level.h"
#include "playtest/monkey/mishaps.h"
#include "shell/map_camera.h"
#include "shell/ui_manager.h"

namespace {

using Goal = std::function<bool()>;

constexpr float kPatienceSeconds = 240;
constexpr float kSecondsPerTry = 1;
constexpr double kSecondsToRefillLives = 6 * 3600;
constexpr int kDragsToFindALevel = 200;

// The ends of paths, the most promising first.
const std::vector<std::string_view> kOnwards{"Card/Close", "Card/Cancel", "BtnAccept", "btn_play", "Btn_No", "Notnow",
    "OKBtn", "SkipBtn", "/btn", "CloseBtn", "CloseButton", "btn_close", "Close"};

std::vector<std::string_view> preferring(std::string_view first) {
  std::vector<std::string_view> endings = kOnwards;
  endings.insert(endings.begin(), first);
  return endings;
}

// Exactly one open type counts as nothing open; none at all gives false, as two do.
bool nothingIsOpen() { return UIManager::IsActionUIManage && UIManager::Instance().openTypes().size() == 1; }

// The map's own pieces, such as the marker over the latest level, belong to what is to be reached.
Ref<Object> whatCoversTheMiddle() {
  const Ref<Object> hit = interfaceObjectAt(screen::size() * Vec2{0.5f, 0.6f});
  return hit && !hit->path().starts_with("LevelsMap/") ? hit : Ref<Object>{};
}

bool nothingCoversTheMiddle() { return !whatCoversTheMiddle(); }

bool mapIsFree() {
  return scenes::activeName() == "map" && nothingIsOpen() && !UIManager::Instance().changingScene() &&
         !MapCamera::isBanMove() && findObject("LifeArea") && nothingCoversTheMiddle();
}

bool levelAwaitsAShot() { return shotWouldBeAccepted() && nothingIsOpen() && nothingCoversTheMiddle(); }

bool levelHasEnded() {
  using enum UIPanelType;
  // Any other scene counts as an ended level, so leaving by the back key satisfies fireAShot()
  // just as a result panel does.
  if (scenes::activeName() != "game") return true;
  return std::ranges::any_of(std::array{GameCountPanel, GameFaildPanel, ContinuePanel},
      [](UIPanelType result) { return UIManager::Instance().isOpen(result); });
}

[[noreturn]] void giveUp(Driver& driver, std::string_view failure) {
  const std::string level = driver.scene() == "game" && GamePlay::Instance
                                ? fmt::format(" (level {}, {})", play::turn().currentLevel, enumName(play::status()))
                                : "";
  const Ref<Object> cover = whatCoversTheMiddle();
  throw DriveError(fmt::format("{}: {}{} with {}{}", failure, driver.scene(), level, fmt::join(driver.panels(), ", "),
      cover ? ", under " + cover->path() : ""));
}

// A tutorial takes only the shot or the press that it asks for, so this tries some of everything.
void trySomething(Hands& hands, const std::vector<std::string_view>& preferred) {
  std::vector<Touchable> choices = touchables();
  std::erase_if(choices, [](const Touchable& each) { return each.closesTheGame(); });
  // The endings are tried in order, each match with a chance of 0.8, so a button that does nothing
  // cannot hold up the check for good. When no ending matches and there is something to tap, 40%
  // of the calls go back, 30% tap at random, and the other 30% shoot in a level or do nothing
  // elsewhere.
  for (const std::string_view ending : preferred) {
    const auto wanted =
        std::ranges::find_if(choices, [&](const Touchable& each) { return each.path.ends_with(ending); });
    if (wanted != choices.end() && hands.chance(0.8f)) return hands.tap(*wanted);
  }
  if (hands.chance(0.4f)) return hands.back();
  if (hands.chance(0.5f) && !choices.empty()) return hands.tap(hands.oneOf(choices));
  if (hands.driver.scene() == "game") hands.shootAnywhere();
}

// Each round gives the goal a second to come true and acts only when it has not, so a game that is
// merely slow is not disturbed more than once a second.
void reach(Hands& hands, const Goal& goal, const std::vector<std::string_view>& preferred, std::string_view failure) {
  const float deadline = gameTime() + kPatienceSeconds;
  while (!hands.driver.waitUntil(goal, kSecondsPerTry)) {
    if (gameTime() > deadline) giveUp(hands.driver, failure);
    trySomething(hands, preferred);
  }
}

bool tapALevel(Hands& hands) {
  for (const Touchable& each : touchables()) {
    if (!each.path.starts_with("LevelsMap/Levels/")) continue;
    hands.tap(each);
    return true;
  }
  return false;
}

void chooseALevel(Hands& hands) {
  const auto levelIsOffered = [] { return UIManager::Instance().topType() == UIPanelType::GameStarPanel; };
  for (int drags = 0; drags < kDragsToFindALevel; ++drags) {
    reach(hands, mapIsFree, preferring("Btn_Yes"), "the map cannot be reached");
    if (!tapALevel(hands)) hands.drag(screen::size() * Vec2{0.5f, 0.3f}, screen::size() * Vec2{0.5f, 0.7f});
    if (hands.driver.waitUntil(levelIsOffered, kSecondsPerTry)) return;
    // The lives panel came up instead of the level. Shifting the clock while the game is paused
    // lets six hours pass as if it had been in the background, and the next round starts again
    // from the map.
    if (UIManager::Instance().topType() == UIPanelType::LivePanel) {
      runtime::pause(true);
      wallClock::shift(kSecondsToRefillLives);
      runtime::pause(false);
    }
  }
  giveUp(hands.driver, "no level can be chosen");
}

bool enterALevel(Hands& hands) {
  chooseALevel(hands);
  hands.driver.wait(kSecondsPerTry);
  for (const Touchable& each : touchables()) {
    if (each.path.ends_with("Panel/Main/Btn")) hands.tap(each);
  }
  return hands.driver.waitUntil([] { return scenes::activeName() == "game"; }, 5);
}

// Until a shot would be accepted or something is open, so that the back key does not hold up the opening or a long
// fall. A level that neither takes a shot nor ends meanwhile is a fault: the back key would only hide it.
void leaveAlone(Driver& driver) {
  constexpr float kLongestOpening = 15;
  autoplay::StallWatch stalls(driver);
  bool stalled = false;
  driver.waitUntil(
      [&] {
        // look() gives the stall's counter in Outcome, or null when there is none. The fault is
        // reported rather than thrown, and stalled ends the wait at once, so one wait reports one
        // stall.
        if (int autoplay::Outcome::*const stall = stalls.look(false)) {
          faults::report("checkup", autoplay::faultCountedIn(stall).complaint);
          stalled = true;
        }
        const bool takesAShot = LevelData::LimitAmount() > 0 && shotWouldBeAccepted();
        return stalled || !nothingIsOpen() || takesAShot;
      },
      kLongestOpening);
}

// False when the level ended first.
bool fireAShot(Hands& hands) {
  const float deadline = gameTime() + kPatienceSeconds;
  while (gameTime() < deadline) {
    leaveAlone(hands.driver);
    reach(
        hands, [] { return levelAwaitsAShot() || levelHasEnded(); }, kOnwards, "the level takes no shot");
    if (levelHasEnded()) return false;
    // Held from before the press, so that the same bubble can be asked afterwards whether it left.
    // A press that did not shoot leaves HadShoot false, and the loop tries again until the
    // deadline.
    const Ref<ball> loaded = play::launcherBubble()->get<ball>();
    hands.shootAnywhere();
    hands.driver.wait(kSecondsPerTry);
    if (!loaded || loaded->HadShoot) return true;
  }
  giveUp(hands.driver, "no shot leaves the launcher");
}

}  // namespace

void checkThatTheGameIsPlayable(Hands& hands) {
  constexpr int kLevelsTried = 5;
  // The repair comes first, since mishaps still in force could block the way. The lift ends a
  // press that earlier acts may have left down.
  repairEverything(hands.driver);
  hands.lift();
  // The result is not needed: a shot and an ended level are both fine here, and a level that does
  // neither throws.
  if (hands.driver.scene() == "game") fireAShot(hands);
  for (int tried = 0; tried < kLevelsTried; ++tried) {
    // A level that cannot be entered, or that ends before a shot, uses up one of the five tries.
    if (enterALevel(hands) && fireAShot(hands)) return;
  }
  giveUp(hands.driver, "no level can be played");
}
