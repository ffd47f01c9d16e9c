/*
 * Acts at random in the game for a given time and reports faults found on the way. monkeyAround()
 * holds a mood for 10 to 70 seconds of game time, and chooseAct() draws acts from kActs by that
 * mood's weights. After each act the driver ticks for a random rest and checkPossessions() looks
 * at the save. The choices come from the dice in Hands, so a change to the table or to the order
 * of draws changes what a seed does.
 */
#include "playtest/monkey/monkey.h"

#include <numeric>

#include "drive/autoplay/play_ledger.h"
#include "drive/autoplay/player.h"
#include "drive/autoplay/quick_fire.h"
#include "drive/level_access.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "play/running_level.h"
#include "playtest/monkey/mishaps.h"

namespace {

constexpr float kShortestMood = 10;
constexpr float kLongestMood = 70;
// The button is in sight often, and each press of it ends what this process has built up.
constexpr float kChanceOfClosingTheGame = 0.1f;
constexpr float kShortestQuickFire = 2;
constexpr float kLongestQuickFire = 12;
constexpr float kChanceOfHurryingAtTheEnd = 0.6f;
constexpr char kRatingKey = 'r';

void tapSomething(Hands& hands) {
  const std::vector<Touchable> choices = touchables();
  if (choices.empty()) return;
  const Touchable target = hands.oneOf(choices);
  if (target.closesTheGame() && !hands.chance(kChanceOfClosingTheGame)) return;
  hands.tap(target);
  if (hands.chance(0.1f)) hands.tap(target);
}

void tapAnywhere(Hands& hands) { hands.tap({"anywhere", hands.anywhere()}); }

// The finger stays down through the acts that follow, until one of them needs it.
void holdSomething(Hands& hands) {
  const std::vector<Touchable> choices = touchables();
  // The test for an empty list comes first, because oneOf() needs at least one element.
  hands.press(choices.empty() || hands.chance(0.5f) ? hands.anywhere() : hands.oneOf(choices).pixel);
}

void drag(Hands& hands) {
  // Drawn in a statement of its own, since C++ does not fix the order in which arguments are
  // evaluated, and the same seed must give the same drag.
  const Vec2 from = hands.anywhere();
  hands.drag(from, hands.anywhere());
}

void type(Hands& hands) {
  const std::array texts{"r", "Robin", " ", "<color=red>", "蜂蜜🐝", "a,b\"c\\&=%"};
  hands.chance(0.3f) ? hands.driver.key(hands.oneOf(std::array{kEraseKey, kEnterKey}))
                     : hands.driver.type(hands.oneOf(texts));
}

void swapBubbles(Hands& hands) {
  if (hands.driver.scene() == "game" && mainscript::Instance && play::nextBubble())
    hands.tap({"the next bubble", Camera::main()->worldToScreen(play::nextBubble()->position())});
}

void fireQuickly(Hands& hands) {
  if (hands.driver.scene() != "game" || hands.driver.panels().size() > 1) return tapSomething(hands);
  // Ends a press that holdSomething() may have left down, before autoplay takes over the pointer.
  hands.lift();
  const float seconds = hands.dice.between(kShortestQuickFire, kLongestQuickFire);
  logInfo("monkey {:.2f}: quick fire for {:.1f} s", gameTime(), seconds);
  autoplay::fireQuickly(hands.driver, hands.dice, seconds);
}

// Near the end of the moves, quick fire taps +5 moves often and shoots on before they arrive.
void shootWell(Hands& hands) {
  if (hands.driver.scene() != "game" || hands.driver.panels().size() > 1) return tapSomething(hands);
  if (levelRuns() && LevelData::LimitAmount() <= autoplay::kLastMoves && hands.chance(kChanceOfHurryingAtTheEnd))
    return fireQuickly(hands);
  hands.lift();
  if (shotWouldBeAccepted()) autoplay::takeOneShot(hands.driver, hands.dice);
}

// The rating prompt's key, or the back key, at any moment, and often just as a panel opens or closes.
void pressAKey(Hands& hands) {
  constexpr int kLongestWaitForAChange = 120;  // ticks
  constexpr int kLongestDelayAfterIt = 6;
  if (hands.chance(0.5f)) {
    const std::vector<std::string> before = hands.driver.panels();
    // Waits up to 120 ticks for the panels to differ, then 0 to 5 more, so that the key falls
    // close to the change. If nothing changes, the key is pressed all the same.
    for (int ticks = 0; ticks < kLongestWaitForAChange && hands.driver.panels() == before; ++ticks) hands.driver.tick();
    hands.driver.tick(hands.dice.below(0, kLongestDelayAfterIt));
  }
  if (hands.chance(0.5f)) return hands.back();
  logInfo("monkey {:.2f}: rating key", gameTime());
  hands.driver.key(kRatingKey);
}

// The values index an act's weights and kLongestRestTicks, so a new mood goes before kMoodCount
// and needs an entry in both.
enum Mood { Player, Explorer, Frantic, kMoodCount };

struct Act {
  void (*perform)(Hands&);
  std::array<int, kMoodCount> weights;
};

// A weight counts against the sum of its column: the Player's adds up to 352, so shootWell gets
// 300 of 352, about 85%. A weight of 0 keeps an act out of that mood.
constexpr Act kActs[] = {
    {shootWell, {300, 20, 30}},
    {fireQuickly, {20, 2, 30}},
    {tapSomething, {10, 100, 100}},
    {tapAnywhere, {1, 6, 15}},
    {holdSomething, {1, 4, 15}},
    {drag, {1, 10, 10}},
    {type, {0, 2, 3}},
    {swapBubbles, {4, 5, 15}},
    {[](Hands& hands) { hands.shootAnywhere(); }, {5, 15, 25}},
    {[](Hands& hands) { hands.back(); }, {2, 8, 30}},
    {pressAKey, {4, 8, 30}},
    {pauseTheGame, {1, 3, 3}},
    {jumpTheClock, {1, 2, 2}},
    {breakSomething, {1, 3, 1}},
    {[](Hands& hands) { repairEverything(hands.driver); }, {1, 2, 1}},
};

// The bounds are exclusive: 10 gives a rest of 1 to 9 ticks.
constexpr std::array<int, kMoodCount> kLongestRestTicks{50, 80, 10};

const Act& chooseAct(Hands& hands, Mood mood) {
  const auto addWeight = [mood](int sum, const Act& act) { return sum + act.weights[mood]; };
  // The roll is below the sum of the weights, so the search finds an act before the table ends.
  // With a Player's roll of 325, shootWell leaves 25, fireQuickly leaves 5 and tapSomething brings
  // it to -5, so that one is chosen.
  int roll = hands.dice.below(0, std::accumulate(std::begin(kActs), std::end(kActs), 0, addWeight));
  return *std::ranges::find_if(kActs, [&](const Act& act) { return (roll -= act.weights[mood]) < 0; });
}

void checkPossessions() {
  for (const char* key : {"Gems", "Lifes", "FireBallBoost", "ColorBallBoost", "FiveBallsBoost"}) {
    if (prefs::getInt(key) < 0) faults::report("the save", fmt::format("{} is below zero", key));
  }
}

}  // namespace

void monkeyAround(Hands& hands, float seconds) {
  autoplay::Outcome found;
  const autoplay::PlayLedger ledger(hands.driver, found, true);
  const float end = gameTime() + seconds;
  Mood mood = Player;
  // moodEnds starts at 0 so that the first pass draws a mood. The time is looked at between acts,
  // so a long one, such as quick fire, can run past the end.
  for (float moodEnds = 0; gameTime() < end && !runtime::quitRequested();) {
    if (gameTime() >= moodEnds) {
      // Player stands here twice and so comes up half the time.
      mood = hands.oneOf(std::array{Player, Player, Explorer, Frantic});
      moodEnds = gameTime() + hands.dice.between(kShortestMood, kLongestMood);
    }
    chooseAct(hands, mood).perform(hands);
    // At least one tick, or acts that do nothing would let no game time pass and the loop would
    // not get nearer its end.
    hands.driver.tick(hands.dice.below(1, kLongestRestTicks[mood]));
    checkPossessions();
  }
}
