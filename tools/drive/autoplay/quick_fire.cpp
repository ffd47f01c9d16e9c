#include "drive/autoplay/quick_fire.h"

#include <array>
#include <span>
#include <utility>

#include "board/level_builder.h"
#include "common/boost_type.h"
#include "drive/autoplay/aim_options.h"
#include "drive/autoplay/flight_watch.h"
#include "drive/autoplay/play_ledger.h"
#include "drive/autoplay/stall_watch.h"
#include "drive/autoplay/tick_watcher.h"
#include "drive/driver.h"
#include "drive/level_access.h"
#include "engine/input/input.h"
#include "play/ball.h"
#include "play/running_level.h"
#include "play/shot_release.h"
#include "progress/game_data.h"
#include "progress/player_store.h"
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
// +5 moves that reached the counter after its last move had been shot once came one bubble short, and the level froze
// with one move left: bought with two moves left and both shot before they landed, or with one left while the shot
// before still flew. Near the end the hunting hand taps it often, and presses all the faster until it has landed.
constexpr float kChanceOfMovesNearTheEnd = 0.5f;
constexpr float kHurriesForSeconds = 2.5f;  // the +5 moves take 2.3 s to reach the counter
constexpr int kBoosterStock = 99;
// Each +5 moves lengthens the play by five shots, and near the end it is tapped again and again; most of them are kept
// for the end.
constexpr int kMovesBoosterStock = 3;
constexpr int kMovesBoostersKeptForTheEnd = 2;
// On a wheel, many +5 moves let it grow down towards the launcher, where a shot released beside its lowest bubbles
// once left the game unattached and the launcher never refilled.
constexpr int kMovesBoostersOnAWheel = 30;
// A hand that lies in wait lets go within a moment of the launcher taking shots again, anywhere from just above the
// lowest release to the field's lowest bubbles, where the aim often shows no cell.
constexpr float kChanceOfWaitingForTheLauncher = 0.3f;
constexpr int kLongestWaitAfterTheLift = 12;      // ticks
constexpr float kLowReleaseAboveTheField = 0.7f;  // about a bubble
constexpr float kLowReleaseReach = 4;             // to either side of the launcher
constexpr float kLowestReleaseAbove = play::kFlattestRelease;

// Now and then the hunting hand opens the rating prompt or the quit question over the level and answers it, after a
// look, with one of its buttons: the level must come back as it was, with nothing of the map over it.
constexpr float kChanceOfAPanel = 0.01f;
constexpr char kRatingPromptKey = 'r';
constexpr int kLongestLookTicks = 90;
constexpr float kLongestPanelGrowth = 1;  // seconds
constexpr std::array kPromptAnswers{"AutoRatePanel/BG/Notnow", "AutoRatePanel/BG"};
constexpr const char* kPlayOn = "GameQuitPanel/Panel/Btn_No";

// The fire bubble burns its way through the bottom rows from wall to wall.
constexpr std::array kFlatFireAims{Vec2{-4.0f, play::kFlattestRelease}, Vec2{4.0f, play::kFlattestRelease}};

struct BoosterButton {
  BoostType type;
  const char* path;
  int stock;  // that the quick player is given
};
constexpr BoosterButton kRainbowButton{BoostType::ColorBallBoost, "Canvas/ColorBallBoost", kBoosterStock};
constexpr BoosterButton kFireButton{BoostType::FireBallBoost, "Canvas/FireBallBoost", kBoosterStock};
constexpr BoosterButton kMovesButton{BoostType::FiveBallsBoost, "Canvas/5BallsBoost", kMovesBoosterStock};
constexpr std::array kEveryBooster{kRainbowButton, kFireButton, kMovesButton};
constexpr std::array kBoostersAsRecorded{kRainbowButton, kFireButton};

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

class QuickPlayer {
 public:
  QuickPlayer(Driver& driver, Random& dice, QuickStyle style)
      : driver_(driver),
        dice_(dice),
        hunts_(style == QuickStyle::HuntsTrouble),
        savesBoosters_(hunts_ && dice_.between(0, 1) < kChanceOfSavingBoosters),
        flights_(driver, outcome_),
        movesArrivals_(driver, [this] { noteMovesOutrun(); }) {}

  // One press, swap or booster tap, and the rest after it.
  void act() {
    const float roll = dice_.between(0, 1);
    if (roll < kChanceOfSwap) {
      swap();
    } else if (roll < kChanceOfSwap + boosterChance()) {
      tapBooster(chooseBooster());
    } else if (hunts_ && roll > 1 - kChanceOfAPanel) {
      openAndAnswerAPanel();
    } else {
      pressAndRelease();
    }
    const bool quick = hunts_ && (flights_.fireFlying() || hurries());
    rest(dice_.below(1, quick ? kLongestRestWhileBurning : kLongestRestTicks));
  }

  // Lets the shots still in the air land, each judged as it does, and then the level show whether it goes on.
  void finish() {
    driver_.waitUntil([this] { return !flights_.anyFlying(); }, kLongestFireFlight);
    driver_.waitUntil([this] { return flights_.settled() || flights_.stalled(); }, kLongestWaitForTheLauncher + 1);
  }

  // For that long no shot was accepted, or one has been in the air for far too long.
  bool stuck() const { return gameTime() - flights_.lastShotAt() > kPatienceSeconds || flights_.hangs(); }
  bool stalled() const { return flights_.stalled(); }
  // +5 moves that it tapped are still on their way.
  bool hurries() const { return gameTime() < hurriesUntil_; }

  Outcome& outcome() { return outcome_; }

 private:
  // A hunting hand does not take back the booster that it has just put in, but shoots it.
  float boosterChance() const {
    if (!hunts_) return kChanceOfBooster;
    if (nearTheEnd()) return kChanceOfMovesNearTheEnd;
    if (!blastsOnField()) return kChanceOfBooster;
    if (play::turn().BallIsBoost) return 0;
    if (lastMoveAmidBlasts()) return kChanceOfFireBeforeLastMove;
    return savesBoosters_ ? kChanceOfBooster : kChanceOfBoosterAmidBlasts;
  }

  const BoosterButton& chooseBooster() {
    if (!hunts_) return kBoostersAsRecorded[dice_.below(0, int(kBoostersAsRecorded.size()))];
    if (nearTheEnd()) return kMovesButton;
    if (lastMoveAmidBlasts()) return kFireButton;
    const BoosterButton& chosen = kEveryBooster[dice_.below(0, int(kEveryBooster.size()))];
    return chosen.type == kMovesButton.type && movesBoostersLeft() <= kMovesBoostersKeptForTheEnd ? kRainbowButton
                                                                                                  : chosen;
  }

  static int movesBoostersLeft() { return GetGameData::GetGamePropData(kMovesButton.type); }

  // Time for +5 moves. Amid bombs and lightning the last move goes to a fire bubble instead, and while the last +5
  // moves are on their way the hand shoots rather than tapping again. With nothing to shoot it waits for the bubble:
  // more moves would let the launcher off for a bubble that it failed to take.
  bool nearTheEnd() const {
    const int moves = LevelData::LimitAmount();
    return moves >= 1 && moves <= kLastMoves && play::launcherBubble() && movesBoostersLeft() > 0 &&
           !lastMoveAmidBlasts() && !hurries();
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

  // +5 moves that land on a counter at 0 once left the launcher a bubble short, which showed only at the last move.
  void noteMovesOutrun() {
    if (!levelRuns()) return;
    const int moves = LevelData::LimitAmount();
    if (InitScript::Instance->EffectIsPlaying) {
      movesFlyToASpentCounter_ |= moves <= 0;
      return;
    }
    if (std::exchange(movesFlyToASpentCounter_, false)) outrunMovesInPlay_ = true;
    if (outrunMovesInPlay_ && moves == 1 && shotWouldBeAccepted()) {
      ++outcome_.movesOutrun;
      outrunMovesInPlay_ = false;
    }
  }

  // A hand that lies in wait ends its rest when the launcher takes shots again, and lets go low soon after.
  void rest(int ticks) {
    const bool waits = hunts_ && dice_.between(0, 1) < kChanceOfWaitingForTheLauncher;
    for (bool wasAccepted = shotWouldBeAccepted(); ticks > 0; --ticks) {
      driver_.tick();
      const bool accepted = shotWouldBeAccepted();
      if (waits && accepted && !wasAccepted) return releaseLowAfterTheLift();
      wasAccepted = accepted;
    }
  }

  void releaseLowAfterTheLift() {
    driver_.tick(dice_.below(0, kLongestWaitAfterTheLift));
    if (!levelRuns()) return;
    // An empty field has no lowest bubble to let go under: then just above the lowest release.
    const std::optional<float> lowest = lowestBubbleHeight();
    const float highest =
        lowest ? std::max(*lowest + kLowReleaseAboveTheField, kLowestReleaseAbove) : kLowestReleaseAbove;
    const Vec2 point{dice_.between(-kLowReleaseReach, kLowReleaseReach), dice_.between(kLowestReleaseAbove, highest)};
    logInfo("quick fire {:.2f}: release low at {:.2f} {:.2f}", gameTime(), point.x, point.y);
    driver_.press(point);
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
    const int stock = GetGameData::GetGamePropData(button.type);
    if (stock < 1 || !onlyTheLevelIsOpen(driver_) || !driver_.shown(button.path)) return;
    try {
      const int moves = LevelData::LimitAmount();
      logInfo("quick fire {:.2f}: {} at {} moves", gameTime(), button.path, moves);
      driver_.tap(button.path);
      if (button.type == BoostType::FiveBallsBoost) hurriesUntil_ = gameTime() + kHurriesForSeconds;
    } catch (const DriveError&) {
      // Covered for the moment, as by a lesson's hand: a finger would not reach it either.
    }
  }

  void openAndAnswerAPanel() {
    // Once the level is won or lost, what its end opens takes the key: back would close the won panel for the map.
    if (!onlyTheLevelIsOpen(driver_) || play::status() != GameState::Playing) return;
    const bool prompt = dice_.between(0, 1) < 0.5f;
    const char* answer = prompt ? kPromptAnswers[dice_.below(0, int(kPromptAnswers.size()))] : kPlayOn;
    logInfo("quick fire {:.2f}: {} and then {}", gameTime(), prompt ? "the prompt" : "back", answer);
    driver_.key(prompt ? kRatingPromptKey : kBackKey);
    driver_.tick(dice_.below(0, kLongestLookTicks));
    driver_.waitUntil([this, answer] { return driver_.shown(answer); }, kLongestPanelGrowth);
    try {
      driver_.tap(answer);
    } catch (const DriveError&) {
      // The shot before ended the level, or the question did not open while the field moved.
    }
  }

  Driver& driver_;
  Random& dice_;
  const bool hunts_;
  const bool savesBoosters_;
  Outcome outcome_;
  FlightWatch flights_;
  float hurriesUntil_ = 0;
  bool movesFlyToASpentCounter_ = false;
  bool outrunMovesInPlay_ = false;  // they have landed, and the level has not yet come down to its last move since
  TickWatcher movesArrivals_;
};

void reportFaults(const QuickPlayer& player, const Outcome& outcome) {
  if (player.stuck()) faults::report("quick fire", "a shot hangs in the field");
  for (const PlayFault& fault : kPlayFaults) {
    if (outcome.*fault.count > 0) faults::report("quick fire", fault.complaint);
  }
}

}  // namespace

Outcome playLevelQuickly(Driver& driver, QuickStyle style) {
  if (driver.scene() != "game") throw DriveError("no level is running");
  for (const BoosterButton& button : style == QuickStyle::HuntsTrouble
                                         ? std::span<const BoosterButton>(kEveryBooster)
                                         : std::span<const BoosterButton>(kBoostersAsRecorded)) {
    const bool growsTheWheel = style == QuickStyle::HuntsTrouble && play::onWheel() && button.type == kMovesButton.type;
    GetGameData::AddGamePropData(button.type, growsTheWheel ? kMovesBoostersOnAWheel : button.stock);
  }
  Random dice(driver.options().seed);
  QuickPlayer player(driver, dice, style);
  const PlayLedger ledger(driver, player.outcome());
  waitUntilReady(driver);
  while (!levelIsOver() && !player.stuck() && !player.stalled()) player.act();
  player.finish();
  Outcome& outcome = player.outcome();
  // A level that stalled is named for it, and not also for the wait that would have followed.
  outcome.stuck = !levelIsOver() && !player.stalled();
  outcome.won = play::status() == GameState::Win;
  outcome.score = mainscript::Score;
  outcome.stars = play::turn().stars;
  return outcome;
}

void fireQuickly(Driver& driver, Random& dice, float seconds) {
  QuickPlayer player(driver, dice, QuickStyle::HuntsTrouble);
  const float end = gameTime() + seconds;
  // Once +5 moves are on their way, the burst goes on until they have arrived.
  while ((gameTime() < end || player.hurries()) && onlyTheLevelIsOpen(driver) && !player.stuck() && !player.stalled())
    player.act();
  player.finish();
  reportFaults(player, player.outcome());
}

}  // namespace autoplay
