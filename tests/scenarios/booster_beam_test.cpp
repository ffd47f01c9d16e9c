#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "aiming/booster_overlay.h"
#include "common/boost_type.h"
#include "drive/driver.h"
#include "drive/level_access.h"
#include "play/mainscript.h"
#include "play/running_level.h"
#include "progress/game_data.h"
#include "shell/function_manager.h"

namespace {

// As the driver reports it.
bool beamDrawn() {
  nlohmann::json state;
  describeLevel(state);
  return state.at("booster_line").get<bool>();
}

bool boosterArmed() { return BoostMaskContral::GetBoostMaskContral()->armed(); }

// Level 23 with a fire bubble armed and aimed, the pointer still held.
void aimAnArmedFireBubble(Driver& game) {
  GetGameData::AddGamePropData(BoostType::FireBallBoost, 1);
  waitUntilReady(game);
  game.tap("Canvas/FireBallBoost");
  game.wait(1);
  ASSERT_TRUE(boosterArmed());
  // Held as long as the driver's shot holds it, so that what follows meets the fire's end as in play.
  game.press({-1.505f, 2.058f});
  game.tick(2);
  EXPECT_TRUE(beamDrawn()) << "the armed fire bubble is aimed without its beam";
}

// The beam belongs to the fire bubble in the launcher. A quick player's taps after the shot meet the moment its effect
// ends; neither they nor the plain shots after them may bring the beam back for the plain bubbles.
TEST(BoosterBeam, ShowsWhileTheFireBubbleIsAimedAndGoesWithTheFire) {
  Driver game({.level = 23});
  aimAnArmedFireBubble(game);
  game.release();
  ASSERT_FALSE(boosterArmed());

  int ticksWithABeam = 0;
  game.afterEachTick([&] { ticksWithABeam += beamDrawn() && !boosterArmed(); });
  constexpr int kTaps = 14;
  for (int tap = 1; tap <= kTaps; ++tap) {
    game.wait(0.05f);
    game.shoot({-2 + std::fmod(float(tap) * 0.37f, 4.0f), 2.4f});
  }
  game.wait(4);
  game.afterEachTick(nullptr);
  ASSERT_GE(mainscript::Instance->shotsFired(), 2) << "no plain shot followed the fire bubble";
  EXPECT_EQ(ticksWithABeam, 0) << "the beam was drawn while no booster was armed";
  EXPECT_FALSE(beamDrawn());

  game.press({0.5f, 2.4f});
  game.wait(0.1f);
  EXPECT_FALSE(beamDrawn()) << "a plain bubble is aimed with the booster's beam";
  game.release();
}

// Whoever ends the booster's effect takes its beam along.
TEST(BoosterBeam, GoesWhenTheBoostersEffectEnds) {
  Driver game({.level = 23});
  aimAnArmedFireBubble(game);
  mFunctionManager::Instance().GetmGameEffecting(mFunctionManager::GameEffectType::None);
  EXPECT_FALSE(beamDrawn());
}

}  // namespace
