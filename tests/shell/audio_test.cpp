#include <gmock/gmock.h>

#include "shell/audio_manager.h"

namespace {

// Which of the requests, made at those milliseconds, are heard.
std::vector<int> heardAt(const std::vector<int>& moments, const Action& request) {
  std::vector<int> heard;
  for (const int moment : moments) {
    wallClock::set(DateTime::fromUnixMillis(1'000'000 + moment));
    const std::size_t before = audio::history().size();
    request();
    if (audio::history().size() > before) heard.push_back(moment);
  }
  return heard;
}

class SoundEffects : public testing::Test {
  void SetUp() override {
    if (!findSound("Sounds/Sound/button")) GTEST_SKIP() << "the sounds are not built";
  }
};

}  // namespace

TEST_F(SoundEffects, FrequentSoundsAreThinnedOut) {
  EXPECT_THAT(heardAt({0, 200, 350, 500}, [] { AudioManager::PlaySound(); }), testing::ElementsAre(0, 350));
  EXPECT_THAT(heardAt({0, 6, 12, 30}, [] { AudioManager::Instance().PlaySound(AudioEnum::Collect_cake); }),
      testing::ElementsAre(0, 30));
}

TEST_F(SoundEffects, TheSwitchSilencesEveryWayToPlay) {
  AudioManager& sounds = AudioManager::Instance();
  const Ref<Object> emitter = Object::create("Emitter");
  const auto playAll = [&] {
    sounds.PlaySound(AudioEnum::button);
    sounds.PlayOnce("coins");
    sounds.PlayByName("win_change", emitter, 0.5f, false);
  };
  playAll();
  EXPECT_EQ(audio::history().size(), 3);
  EXPECT_TRUE(emitter->find("Audio:win_change"));
  prefs::setInt("Sound", 0);
  playAll();
  EXPECT_EQ(audio::history().size(), 3);
}
