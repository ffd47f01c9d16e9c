#include "drive/autoplay/quick_fire.h"

#include <array>

#include "board/level_builder.h"
#include "common/boost_type.h"
#include "drive/autoplay/aim_options.h"
#include "drive/autoplay/flight_watch.h"
#include "drive/driver.h"
#include "drive/level_access.h"
#include "play/ball.h"
#include "play/running_level.h"
#include "play/shot_release.h"
#include "progress/game_data.h"
#include "specials/base_ball.h"

namespace autoplay {
namespace {

constexpr float kLowestAim = 5;  // degrees; a few releases come too low and are refused
constexpr float kHighestAim = 175;
constexpr float kNearestPointer = 2;
constexpr float kFarthestPointer = 6;
constexpr int kLongestHoldTicks = 8;
constexpr int kLongestRestTicks = 8;
constexpr int kLongestRestWhileBurning = 3;
constexpr float kChanceOfMovingWhileHeld = 0.3f;
constexpr float kChanceOfSwap = 0.06f;
constexpr float kChanceOfBooster = 0.03f;
constexpr float kChanceOfBoosterAmidBlasts = 0.2f;
// A fire bubble costs no move, so the last plain shot can follow it into the air while its blasts still end bouts, and
// one of those then tests for a loss. Some hands save their boosters for that, so that bombs and lightning are left.
constexpr float kChanceOfSavingBoosters = 0.25f;
constexpr float kChanceOfFireBeforeLastMove = 0.5f;
constexpr float kChanceOfFlatFire = 0.5f;
constexpr int kBoosterStock = 99;

// The fire bubble burns its way through the bottom rows from wall to wall.
constexpr std::array kFlatFireAims{Vec2{-4.0f, play::kFlattestRelease}, Vec2{4.0f, play::kFlattestRelease}};

struct BoosterButton {
  BoostType type;
  const char* path;
};
constexpr BoosterButton kFireButton{BoostType::FireBallBoost, "Canvas/FireBallBoost"};
constexpr std::array kBoosterButtons{BoosterButton{BoostType::ColorBallBoost, "Canvas/ColorBallBoost"}, kFireButton};

// The monkey can ask while a level is still loading, before its scene has started.
bool onlyTheLevelIsOpen(Driver& driver) { return levelRuns() && driver.panels().size() == 1; }

bool blastsOnField() {
  if (!levelRuns()) return false;
  return std::ranges::any_of(creatorBall::Instance->GetGameMeshGrid(), [](const Ref<Grid>& cell) {
    const Ref<ball> bubble = cell->GetMBusyBall();
    if (!cell->Busy() || !bubble || !bubble->isLive() || !bubble->mBaseBall) return false;
    const BallColor kind = bubble->mBaseBall->mBallType;
    return kind == BallColor::bomb || kind == BallColor::lightning;
  });
}

class Hand {
 public:
  Hand(Driver& driver, Random& dice, QuickHand style)
      : driver_(driver),
        dice_(dice),
        hunts_(style == QuickHand::HuntsBlasts),
        savesBoosters_(hunts_ && dice_.between(0, 1) < kChanceOfSavingBoosters),
        flights_(driver, outcome_) {}

  // One press, swap or booster tap, and the rest after it.
  void act() {
    const float roll = dice_.between(0, 1);
    if (roll < kChanceOfSwap) {
      swap();
    } else if (roll < kChanceOfSwap + boosterChance()) {
      tapBooster(lastMoveAmidBlasts() ? kFireButton : kBoosterButtons[dice_.below(0, int(kBoosterButtons.size()))]);
    } else {
      pressAndRelease();
    }
    const bool burning = hunts_ && flights_.fireFlying();
    driver_.tick(dice_.below(1, burning ? kLongestRestWhileBurning : kLongestRestTicks));
  }

  // Lets the shots still in the air land; each is judged as it does.
  void finish() {
    driver_.waitUntil([this] { return !flights_.anyFlying(); }, kLongestFireFlight);
  }

  // For that long no shot was accepted, or one has been in the air for far too long.
  bool stuck() const { return gameTime() - flights_.lastShotAt() > kPatienceSeconds || flights_.hangs(); }

  Outcome& outcome() { return outcome_; }

 private:
  // A hunting hand does not take back the booster that it has just put in, but shoots it.
  float boosterChance() const {
    if (!hunts_ || !blastsOnField()) return kChanceOfBooster;
    if (play::turn().BallIsBoost) return 0;
    if (lastMoveAmidBlasts()) return kChanceOfFireBeforeLastMove;
    return savesBoosters_ ? kChanceOfBooster : kChanceOfBoosterAmidBlasts;
  }

  bool lastMoveAmidBlasts() const {
    return hunts_ && LevelData::LimitAmount() == 1 && !flights_.fireFlying() && blastsOnField();
  }

  Vec2 randomAim() {
    return kLauncher +
           directionOf(dice_.between(kLowestAim, kHighestAim)) * dice_.between(kNearestPointer, kFarthestPointer);
  }

  bool fireIsLoaded() const {
    const Ref<Object> loaded = play::launcherBubble();
    return loaded && loaded->get<ball>()->fireBall;
  }

  void pressAndRelease() {
    const bool flat = hunts_ && fireIsLoaded() && dice_.between(0, 1) < kChanceOfFlatFire;
    driver_.press(flat ? kFlatFireAims[dice_.below(0, int(kFlatFireAims.size()))] : randomAim());
    for (int held = dice_.below(0, kLongestHoldTicks); held > 0; --held) {
      if (!flat && dice_.between(0, 1) < kChanceOfMovingWhileHeld) {
        driver_.move(randomAim());
      } else {
        driver_.tick();
      }
    }
    driver_.release();
  }

  void swap() {
    if (const Ref<Object> next = play::nextBubble()) {
      logInfo("quick fire {:.2f}: swap", gameTime());
      driver_.press(next->position());
      driver_.release();
    }
  }

  void tapBooster(const BoosterButton& button) {
    if (GetGameData::GetGamePropData(button.type) < 1 || !onlyTheLevelIsOpen(driver_) || !driver_.shown(button.path))
      return;
    try {
      logInfo("quick fire {:.2f}: {}", gameTime(), button.path);
      driver_.tap(button.path);
    } catch (const DriveError&) {
      // Covered for the moment, as by a lesson's hand: a finger would not reach it either.
    }
  }

  Driver& driver_;
  Random& dice_;
  const bool hunts_;
  const bool savesBoosters_;
  Outcome outcome_;
  FlightWatch flights_;
};

void reportFaults(const Hand& hand, const Outcome& outcome) {
  if (hand.stuck()) faults::report("quick fire", "a shot hangs in the field");
  for (const ShotFault& fault : kShotFaults) {
    if (outcome.*fault.count > 0) faults::report("quick fire", fault.complaint);
  }
}

}  // namespace

Outcome playLevelQuickly(Driver& driver, QuickHand style) {
  if (driver.scene() != "game") throw DriveError("no level is running");
  for (const BoosterButton& button : kBoosterButtons) GetGameData::AddGamePropData(button.type, kBoosterStock);
  Random dice(driver.options().seed);
  Hand hand(driver, dice, style);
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
  Hand hand(driver, dice, QuickHand::HuntsBlasts);
  const float end = gameTime() + seconds;
  while (gameTime() < end && onlyTheLevelIsOpen(driver) && !hand.stuck()) hand.act();
  hand.finish();
  reportFaults(hand, hand.outcome());
}

}  // namespace autoplay
