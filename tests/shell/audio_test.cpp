/*
 * Checks that frequent sounds are thinned out, that the sound preference silences each way of
 * playing, and that every clip named by AudioEnum can be loaded. Whether a sound was heard is read
 * from the growth of the audio history, with the wall clock set by hand. The last test then walks
 * from the start screen through the map into a level to check each scene's tune and sound bank.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/audio/mixer.h"
#include "shell/audio_manager.h"
#include "shell/map_player.h"
#include "shell/sound_base.h"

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

// Every clip of the scene's sound bank, by what it is for.
std::vector<std::pair<std::string, Sound>> bankClips() {
  // Dereferences the instance unchecked, so a caller must first make sure that the scene has a
  // bank.
  const SoundBase& bank = *SoundBase::Instance;
  std::vector<std::pair<std::string, Sound>> clips{{"click", bank.click}, {"coins", bank.coins}, {"bug", bank.bug},
      {"spark", bank.spark}, {"hit", bank.hit}, {"aplauds", bank.aplauds}, {"gameOver", bank.gameOver}};
  for (std::size_t step = 0; step < bank.combo.size(); ++step)
    clips.emplace_back(fmt::format("combo {}", step), bank.combo[step]);
  for (std::size_t swish = 0; swish < bank.swish.size(); ++swish)
    clips.emplace_back(fmt::format("swish {}", swish), bank.swish[swish]);
  return clips;
}

void expectFullBank(std::string_view scene) {
  ASSERT_TRUE(SoundBase::Instance) << scene;
  for (const auto& [name, clip] : bankClips()) {
    EXPECT_TRUE(clip) << "the " << scene << " has no clip for " << name;
    // EXPECT_TRUE does not stop the test, so an empty clip has to be kept from the dereference
    // below.
    if (clip) {
      EXPECT_FALSE(isMusic(*clip)) << clip->path << " is as long as music";
    }
  }
}

void expectTune(std::string_view source, AudioEnum tune) {
  const Ref<Object> holder = findObject(source);
  ASSERT_TRUE(holder) << source;
  const Sound clip = holder->get<SoundSource>()->clip;
  ASSERT_TRUE(clip) << source << " has no tune";
  EXPECT_EQ(clip->name(), enumName(tune));
}

}  // namespace

TEST(SoundEffects, FrequentSoundsAreThinnedOut) {
  // The sound at 350 is heard although a refused request came 150 earlier, while 500 is refused
  // 150 after a heard one. The gap is therefore measured from the last sound heard, and refused
  // requests do not extend it.
  EXPECT_THAT(heardAt({0, 200, 350, 500}, [] { AudioManager::PlaySound(); }), testing::ElementsAre(0, 350));
  EXPECT_THAT(heardAt({0, 6, 12, 30}, [] { AudioManager::Instance().PlaySound(AudioEnum::Collect_cake); }),
      testing::ElementsAre(0, 30));
}

TEST(SoundEffects, TheSwitchSilencesEveryWayToPlay) {
  AudioManager& sounds = AudioManager::Instance();
  const Ref<Object> emitter = Object::create("Emitter");
  const auto playAll = [&] {
    sounds.PlaySound(AudioEnum::button);
    sounds.PlayOnce("coins");
    sounds.PlayByName("win_change", emitter, 0.5f, false);
  };
  playAll();
  EXPECT_EQ(audio::history().size(), 3);
  // Playing by name on an emitter leaves a child object named after the clip.
  EXPECT_TRUE(emitter->find("Audio:win_change"));
  prefs::setInt("Sound", 0);
  playAll();
  EXPECT_EQ(audio::history().size(), 3);
}

TEST(SoundFiles, EveryClipTheGameNamesIsBuiltAndTunesAreStreamed) {
  const std::set<AudioEnum> tunes{AudioEnum::LoginBGM, AudioEnum::mainBGM, AudioEnum::mapBg, AudioEnum::gameBGM};
  // Relies on None being the last value, with the others running up from 0 without gaps.
  for (int value = 0; value < int(AudioEnum::None); ++value) {
    const std::string name = enumName(AudioEnum(value));
    const Sound clip = findSound("Sounds/Sound/" + name);
    ASSERT_TRUE(clip) << name << " is missing";
    // Holds both ways: the four tunes must count as music, and no other clip may.
    EXPECT_EQ(isMusic(*clip), tunes.contains(AudioEnum(value))) << name;
  }

  Driver game(offline());
  storeVeteran(3);
  game.boot();
  expectTune("Canvas_load", AudioEnum::LoginBGM);
  game.tap("btn_play");
  game.wait(2);
  ASSERT_EQ(game.scene(), "map");
  expectTune("Music", AudioEnum::mapBg);
  expectFullBank("map");
  // Three levels are stored as won, so level 4 is the next one to play.
  enterLevelFromMap(game, 4);
  game.wait(2);
  expectTune("Music (1)", AudioEnum::gameBGM);
  expectFullBank("level");
}
