/*
 * Plays a level by rating each landing that the aim options reach and shooting at the best one,
 * slightly off. Each round reads the field afresh, weighs the loaded bubble against the next,
 * swaps or shoots, and then waits for the field to rest, since a plan made on a moving field would
 * be out of date. The single shot shares the rating but never weighs a swap.
 */
#include "drive/autoplay/player.h"

#include "board/landing_cells.h"
#include "drive/autoplay/aim_options.h"
#include "drive/autoplay/shot_value.h"
#include "drive/autoplay/shot_watch.h"
#include "drive/driver.h"
#include "drive/level_access.h"
#include "play/ball.h"
#include "play/running_level.h"
#include "shell/ui_manager.h"

namespace autoplay {
namespace {

constexpr float kAimErrorDegrees = 0.9f;
constexpr float kPointerDistance = 3.5f;
constexpr float kBankDiscount = 0.85f;
constexpr float kWorthASwap = 0.3f;
constexpr float kSwapSeconds = 0.8f;
constexpr float kLongestPlainFlight = 4;  // this player shoots no fire bubble, which can fly longer

struct Plan {
  float angle = 90;
  float value = -INFINITY;
};

// The wheel takes shots while it still turns, but nobody can aim at that.
bool waitForTheFieldToRest(Driver& driver) {
  // Infinity makes the first look count as movement, so rest takes two looks at nearly the same
  // position.
  Vec2 before{INFINITY};
  return driver.waitUntil(
      [&] {
        if (levelIsOver()) return true;
        const Vec2 now = GameBallPositionData::Instance().cells().front()->position();
        return glm::distance(std::exchange(before, now), now) < 1e-4f && shotWouldBeAccepted();
      },
      kPatienceSeconds);
}

Plan bestPlan(const FieldView& field, const std::vector<AimOption>& options, BallColor color) {
  Plan best;
  std::map<int, float> values;
  for (const AimOption& option : options) {
    if (!values.contains(option.landing)) values[option.landing] = valueOfShot(field, option.landing, color);
    // A range of angles narrower than the hand's whole spread of 1.8 degrees is hit only in
    // proportion: a width of 0.9 gives 0.5, or 0.425 off a bank.
    const float chance = std::min(option.width / (2 * kAimErrorDegrees), 1.0f) * (option.banked ? kBankDiscount : 1);
    // Doubt lowers a gain but must not soften a loss: at a chance of 0.5, a value of 2 becomes 1,
    // while -2 stays -2.
    const float value = std::min(values[option.landing], values[option.landing] * chance);
    if (value > best.value) best = {option.angle, value};
  }
  return best;
}

class Player {
 public:
  explicit Player(Driver& driver) : driver_(driver), hand_(driver.options().seed) {}

  Outcome play() {
    waitUntilReady(driver_);
    // The wait is the loop's step, so the continue below goes through it too, and a wait that runs
    // out ends the play as stuck.
    for (bool maySwap = true; !outcome_.stuck && !levelIsOver(); outcome_.stuck |= !waitForTheFieldToRest(driver_)) {
      if (!shotWouldBeAccepted()) continue;
      const FieldView field = FieldView::ofRunningLevel();
      const std::vector<AimOption> options = aimOptions(field);
      const Plan plan = bestPlan(field, options, colorOf(*play::launcherBubble()));
      const Ref<Object> next = play::nextBubble();
      // Without options both values are minus infinity, so no swap is made and the shot goes out
      // near 90.
      if (maySwap && next && bestPlan(field, options, colorOf(*next)).value > plan.value + kWorthASwap) {
        swap();
        maySwap = false;
      } else {
        shoot(plan.angle + hand_.between(-kAimErrorDegrees, kAimErrorDegrees));
        maySwap = true;
      }
    }
    outcome_.won = play::status() == GameState::Win;
    outcome_.score = mainscript::Score;
    outcome_.stars = play::turn().stars;
    return outcome_;
  }

 private:
  void swap() {
    driver_.press(play::nextBubble()->position());
    driver_.release();
    driver_.wait(kSwapSeconds);
  }

  void shoot(float angle) {
    ShotWatch watch(play::launcherBubble());
    driver_.press(kLauncher + directionOf(angle) * kPointerDistance);
    driver_.tick(2);
    driver_.release();
    if (!watch.fired()) {
      // A refused release is tried again in the next round, until more than kPatienceSeconds have
      // passed since the last shot.
      outcome_.stuck = gameTime() - lastShotAt_ > kPatienceSeconds;
      return;
    }
    ++outcome_.shots;
    lastShotAt_ = gameTime();

    driver_.waitUntil([&watch] { return !watch.flying(); }, kLongestPlainFlight);
    if (watch.missedPreview()) ++outcome_.previewMisses;
  }

  Driver& driver_;
  Random hand_;
  Outcome outcome_;
  float lastShotAt_ = gameTime();
};

}  // namespace

bool levelIsOver() {
  // An empty optional equals none of the three, so a stack without a top means not over.
  const std::optional<UIPanelType> top = UIManager::Instance().topType();
  return top == UIPanelType::GameCountPanel || top == UIPanelType::ContinuePanel || top == UIPanelType::GameFaildPanel;
}

void takeOneShot(Driver& driver, Random& hand) {
  const FieldView field = FieldView::ofRunningLevel();
  const float angle = bestPlan(field, aimOptions(field), colorOf(*play::launcherBubble())).angle;
  driver.shoot(kLauncher + directionOf(angle + hand.between(-kAimErrorDegrees, kAimErrorDegrees)) * kPointerDistance);
}

Outcome playLevel(Driver& driver) {
  if (driver.scene() != "game") throw DriveError("no level is running");
  return Player(driver).play();
}

}  // namespace autoplay
