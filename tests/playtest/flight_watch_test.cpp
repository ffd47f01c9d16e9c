#include <gtest/gtest.h>

#include "board/field_scroll.h"
#include "board/game_constants.h"
#include "drive/autoplay/flight_watch.h"
#include "play/ball.h"
#include "play/running_level.h"
#include "play/table.h"

namespace {

using autoplay::Outcome;

using Mishap = void (*)(Object& shot);

// Befalls its shot late in the tick of the release, before anyone outside the game looks.
class AtRelease final : public Component {
 public:
  Mishap mishap = nullptr;

 private:
  void onLateFrame() override {
    if (mishap && object().get<ball>()->HadShoot) std::exchange(mishap, nullptr)(object());
  }
};

struct Flight {
  const char* what;
  const char* booster;  // the button pressed before the shot, if any
  Mishap mishap;
  int Outcome::*fault;  // the one count that it must raise, if any
};

// As a booster's effect left over from an earlier shot does: the release makes a plain shot look like a booster.
void retag(Object& shot) { shot.tag(BallString::BallTagString); }

void freeTheScroll(Object&) { findObject<CheckMeshMove>("StartFallMesh")->IsCouldMove = true; }

void loseTheLevel(Object&) { GamePlay::Instance->GameStatus(GameState::GameOver); }

constexpr std::array<int Outcome::*, 4> kFaults{
    &Outcome::overlaps, &Outcome::lossesInFlight, &Outcome::scrollsInFlight, &Outcome::colorlessLandings};

// Boosters land with a booster's tag and lose no colour by it; what befalls a shot in the air is blamed on it, once.
TEST(FlightWatch, JudgesEachShotAsItLandsAndBlamesItOnlyForWhatBefellIt) {
  const TableSetup field{.rows = {"bbbbbbbbbbb", "bbbbbbbbbb."}};
  const std::array flights{
      Flight{"a plain shot", nullptr, nullptr, nullptr},
      Flight{"a fire bubble", "FireBallBoost", nullptr, nullptr},
      Flight{"a rainbow bubble", "ColorBallBoost", nullptr, nullptr},
      Flight{"a plain shot retagged as a booster", nullptr, retag, &Outcome::colorlessLandings},
      Flight{"a plain shot under a field free to scroll", nullptr, freeTheScroll, &Outcome::scrollsInFlight},
      Flight{"a plain shot in the air as the level is lost", nullptr, loseTheLevel, &Outcome::lossesInFlight},
  };
  Table table(field);
  for (const Flight& flight : flights) {
    SCOPED_TRACE(flight.what);
    if (&flight != &flights.front()) table.restart(field);
    Outcome outcome;
    autoplay::FlightWatch watch(table.game, outcome);
    if (flight.booster) table.arm(flight.booster);
    table.ready();
    play::launcherBubble()->add<AtRelease>()->mishap = flight.mishap;
    table.shoot({0, 2});
    ASSERT_TRUE(watch.anyFlying()) << "the shot did not leave";
    ASSERT_TRUE(table.game.waitUntil([&] { return !watch.anyFlying(); }, 5)) << "the shot hangs";

    EXPECT_EQ(outcome.shots, 1);
    EXPECT_EQ(outcome.judged, 1);
    EXPECT_EQ(outcome.previewMisses, 0);
    for (int Outcome::*count : kFaults) EXPECT_EQ(outcome.*count, count == flight.fault ? 1 : 0);
  }
}

}  // namespace
