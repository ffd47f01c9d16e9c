// The mixer on a real device: SDL's disk driver writes what the game plays to a file, in real time.

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/storage/files.h"
#include "support/engine_fixture.h"

namespace {

using namespace std::chrono_literals;

constexpr std::uint64_t kSource = 7;
constexpr std::uint64_t kOtherSource = 8;

// Whether the device was fed anything but silence over that stretch.
bool heardOver(const std::filesystem::path& output, std::chrono::milliseconds stretch) {
  const std::size_t before = files::read(output).value_or("").size();
  std::this_thread::sleep_for(stretch);
  const std::string written = files::read(output).value_or("");
  return written.size() > before && written.find_first_not_of('\0', before) != std::string::npos;
}

TEST(Mixer, TellsWhoIsPlayingAndFallsSilentWhilePaused) {
  const TemporaryFolder folder;
  const auto output = folder / "device.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  Mixer mixer;
  ASSERT_EQ(Mixer::open(), &mixer) << "the disk device opens";

  const Sound effect = findSound("Sounds/Sound/FireBubble");
  ASSERT_TRUE(effect);
  ASSERT_FALSE(isMusic(*effect));
  mixer.play({.source = kSource, .main = true, .sound = effect, .gain = 1, .pitch = 1, .loop = true}, 1);
  EXPECT_TRUE(mixer.playing(kSource));
  EXPECT_FALSE(mixer.playing(kOtherSource));
  EXPECT_TRUE(heardOver(output, 300ms));

  mixer.pause(true);
  std::this_thread::sleep_for(100ms);  // what was mixed before the pause drains
  EXPECT_FALSE(heardOver(output, 300ms));
  mixer.pause(false);
  EXPECT_TRUE(heardOver(output, 300ms));

  mixer.stop(kSource, true);
  EXPECT_FALSE(mixer.playing(kSource));
}

}  // namespace
