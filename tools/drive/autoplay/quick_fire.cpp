#include "drive/autoplay/quick_fire.h"

#include <array>
#include <list>

#include "common/boost_type.h"
#include "drive/autoplay/aim_options.h"
#include "drive/autoplay/shot_watch.h"
#include "drive/driver.h"
#include "drive/level_access.h"
#include "play/ball.h"
#include "play/running_level.h"
#include "progress/game_data.h"

namespace autoplay {
namespace {

constexpr float kLongestFlight = 10;  // a fire bubble zigzags between the walls for a while
constexpr float kLowestAim = 5;       // degrees; a few releases come too low and are refused
constexpr float kHighestAim = 175;
constexpr float kNearestPointer = 2;
constexpr float kFarthestPointer = 6;
constexpr int kLongestHoldTicks = 8;
constexpr int kLongestRestTicks = 8;
constexpr float kChanceOfMovingWhileHeld = 0.3f;
constexpr float kChanceOfSwap = 0.06f;
constexpr float kChanceOfBooster = 0.03f;
constexpr int kBoosterStock = 99;

struct BoosterButton {
  BoostType type;
  const char* path;
};
constexpr std::array kBoosterButtons{BoosterButton{BoostType::ColorBallBoost, "Canvas/ColorBallBoost"},
    BoosterButton{BoostType::FireBallBoost, "Canvas/FireBallBoost"}};

// The monkey can ask while a level is still loading, before its scene has started.
bool onlyTheLevelIsOpen(Driver& driver) { return levelRuns() && driver.panels().size() == 1; }

class QuickHand {
 public:
  QuickHand(Driver& driver, Random& dice) : driver_(driver), dice_(dice) {}

  // One press, swap or booster tap, and the rest after it.
  void act() {
    const float roll = dice_.between(0, 1);
    if (roll < kChanceOfSwap) {
      swap();
    } else if (roll < kChanceOfSwap + kChanceOfBooster) {
      tapBooster();
    } else {
      pressAndRelease();
    }
    driver_.tick(dice_.below(1, kLongestRestTicks));
    judgeLandings();
  }

  // Lets the shots still in the air land, then judges them.
  void finish() {
    driver_.waitUntil([this] { return std::ranges::none_of(flights_, &ShotWatch::flying); }, kLongestFlight);
    judgeLandings();
  }

  // For that long no shot was accepted, or one has been in the air for far too long.
  bool stuck() const {
    const auto hangs = [](const ShotWatch& flight) { return gameTime() - flight.firedAt() > kLongestFlight; };
    return gameTime() - lastShotAt_ > kPatienceSeconds || std::ranges::any_of(flights_, hangs);
  }

  Outcome& outcome() { return outcome_; }

 private:
  Vec2 randomAim() {
    return kLauncher +
           directionOf(dice_.between(kLowestAim, kHighestAim)) * dice_.between(kNearestPointer, kFarthestPointer);
  }

  void pressAndRelease() {
    const Ref<Object> loaded = play::launcherBubble();
    std::optional<ShotWatch> watch;
    if (loaded && !loaded->get<ball>()->HadShoot) watch.emplace(loaded);
    driver_.press(randomAim());
    for (int held = dice_.below(0, kLongestHoldTicks); held > 0; --held) {
      if (dice_.between(0, 1) < kChanceOfMovingWhileHeld) {
        driver_.move(randomAim());
      } else {
        driver_.tick();
      }
    }
    driver_.release();
    if (!watch || !watch->fired()) return;
    ++outcome_.shots;
    lastShotAt_ = gameTime();
    flights_.push_back(*watch);
  }

  void swap() {
    if (const Ref<Object> next = play::nextBubble()) {
      logInfo("quick fire {:.2f}: swap", gameTime());
      driver_.press(next->position());
      driver_.release();
    }
  }

  void tapBooster() {
    const BoosterButton& button = kBoosterButtons[dice_.below(0, int(kBoosterButtons.size()))];
    if (GetGameData::GetGamePropData(button.type) < 1 || !onlyTheLevelIsOpen(driver_) || !driver_.shown(button.path))
      return;
    try {
      logInfo("quick fire {:.2f}: {}", gameTime(), button.path);
      driver_.tap(button.path);
    } catch (const DriveError&) {
      // Covered for the moment, as by a lesson's hand: a finger would not reach it either.
    }
  }

  void judgeLandings() {
    std::erase_if(flights_, [this](const ShotWatch& flight) {
      if (flight.flying()) return false;
      outcome_.previewMisses += flight.missedPreview();
      return true;
    });
  }

  Driver& driver_;
  Random& dice_;
  Outcome outcome_;
  std::list<ShotWatch> flights_;
  float lastShotAt_ = gameTime();
};

}  // namespace

Outcome playLevelQuickly(Driver& driver) {
  if (driver.scene() != "game") throw DriveError("no level is running");
  for (const BoosterButton& button : kBoosterButtons) GetGameData::AddGamePropData(button.type, kBoosterStock);
  Random dice(driver.options().seed);
  QuickHand hand(driver, dice);
  waitUntilReady(driver);
  while (!levelIsOver() && !hand.stuck()) hand.act();
  hand.finish();
  Outcome& outcome = hand.outcome();
  outcome.stuck = !levelIsOver();
  outcome.won = play::status() == GameState::Win;
  outcome.score = mainscript::Score;
  outcome.stars = play::turn().stars;
  return outcome;
}

void fireQuickly(Driver& driver, Random& dice, float seconds) {
  QuickHand hand(driver, dice);
  const float end = gameTime() + seconds;
  while (gameTime() < end && onlyTheLevelIsOpen(driver) && !hand.stuck()) hand.act();
  hand.finish();
  if (hand.stuck()) faults::report("quick fire", "a shot hangs in the field");
  if (hand.outcome().previewMisses > 0) faults::report("quick fire", "a shot landed elsewhere than the aim showed");
}

}  // namespace autoplay
