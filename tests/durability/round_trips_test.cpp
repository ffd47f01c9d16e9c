#include <unistd.h>

#include <fstream>

#include "engine/input/input.h"
#include "progress/player_store.h"
#include "shell/map_player.h"

namespace {

constexpr int kRoundTrips = 100;
constexpr int kWarmUpTrips = 10;  // pictures, sounds and pools settle in the first few trips
constexpr int kLevel = 12;
constexpr const char* kPopUp = "GetRewardPanlel(Clone)";
// Allocators keep some of what they were given back; a leak of even a few objects a trip shows well above this.
constexpr double kMostGrowthMb = 8;
// Large pictures leave the graphics card a while after they were last drawn, so a frame may still hold one or two.
constexpr int kTexturesInPassing = 2;
#ifdef __SANITIZE_ADDRESS__
constexpr bool kFreedMemoryIsHeldBack = true;  // the address checker keeps it in quarantine
#else
constexpr bool kFreedMemoryIsHeldBack = false;
#endif

struct Footprint {
  int objects = 0;
  int popUps = 0;
  int textures = 0;
  double residentMb = 0;
};

int objectsUnder(const std::vector<Ref<Object>>& among) {
  int count = 0;
  for (const Ref<Object>& object : among) count += 1 + objectsUnder(object->children());
  return count;
}

double residentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Into a level and out again by giving it up. A frame drawn in the level puts its pictures on the graphics card.
void roundTrip(Driver& game, bool drawTheLevel) {
  InitScript::Lifes = InitScript::CapOfLife;
  enterLevelFromMap(game, kLevel);
  if (drawTheLevel) game.drawAndCountTextures();
  game.wait(1);
  game.key(kBackKey);
  game.wait(0.5f);
  game.tap("GameQuitPanel/Panel/Btn_Yes");
  ASSERT_TRUE(game.waitUntil([&] { return game.panels().back() == "GameFaildPanel"; }, 30));
  game.wait(1);
  while (game.scene() == "game") game.key(kBackKey);
  ASSERT_TRUE(game.waitUntil([&] { return game.panels().back() == "GameStarPanel"; }, 30));
  game.key(kBackKey);
  game.wait(0.5f);
}

// After a trip whose level was drawn, with a frame of the map drawn too.
Footprint measure(Driver& game) {
  return {objectsUnder(rootObjects()), objectsNamed(kPopUp), game.drawAndCountTextures(), residentMb()};
}

}  // namespace

// Each visit of the map adds one hidden reward pop-up, as the game has always done; nothing else may pile up.
// Frames are drawn only where measured: the software graphics driver of a hidden window keeps growing caches of
// its own when a frame comes only now and then.
TEST(RoundTrips, BetweenMapAndLevelLeaveNothingBehindButThePopUps) {
  DriverOptions options;
  options.game.offline = true;
  Driver game(options);
  reachMap(game, kLevel - 1);
  for (int trip = 1; trip <= kWarmUpTrips; ++trip) ASSERT_NO_FATAL_FAILURE(roundTrip(game, trip == kWarmUpTrips));
  const Footprint warm = measure(game);
  for (int trip = kWarmUpTrips + 1; trip <= kRoundTrips; ++trip) {
    ASSERT_NO_FATAL_FAILURE(roundTrip(game, trip == kRoundTrips));
  }
  const Footprint last = measure(game);

  const Ref<Object> popUp = game.find(kPopUp);
  ASSERT_TRUE(popUp);
  const int objectsPerPopUp = 1 + objectsUnder(popUp->children());
  const int trips = kRoundTrips - kWarmUpTrips;
  fmt::print("over {} trips: objects {} -> {} ({} pop-ups of {}), textures {} -> {}, resident {:.1f} -> {:.1f} MB\n",
      trips, warm.objects, last.objects, last.popUps - warm.popUps, objectsPerPopUp, warm.textures, last.textures,
      warm.residentMb, last.residentMb);

  EXPECT_EQ(last.popUps - warm.popUps, trips);
  EXPECT_EQ(last.objects - warm.objects, trips * objectsPerPopUp);
  EXPECT_LE(last.textures, warm.textures + kTexturesInPassing);
  if (!kFreedMemoryIsHeldBack) {
    EXPECT_LT(last.residentMb - warm.residentMb, kMostGrowthMb);
  }
}
