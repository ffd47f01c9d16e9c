/*
 * Lets components play sounds through the open Mixer, if there is one. A source's serial number
 * ties it to its voices there, so volume, stop and playing reach the right ones. Simulated runs
 * also record what is started, with or without a mixer.
 */
#include "engine/audio/sound.h"

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/steps.h"
#include "engine/core/time.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

constexpr std::size_t kLongestHistory = 4000;

std::vector<audio::Played> played;

void start(const Mixer::Voice& voice, float sourceVolume) {
  if (Mixer* mixer = Mixer::open()) mixer->play(voice, sourceVolume);
  if (!runtime::simulated()) return;
  // At 4000 entries the older 2000 go at once, which spares shifting the list on each new play.
  if (played.size() >= kLongestHistory) played.erase(played.begin(), played.begin() + kLongestHistory / 2);
  played.push_back({std::string(voice.sound->name()), gameTime(), sourceVolume * voice.gain, voice.pitch});
}

}  // namespace

std::filesystem::path fileOf(const SoundData& sound) { return resources::folder() / (sound.path + ".ogg"); }

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
std::string_view SoundData::name() const { return std::string_view(path).substr(path.rfind('/') + 1); }

Sound findSound(std::string_view path) {
  Sound sound = std::make_shared<SoundData>(SoundData{std::string(path)});
  std::error_code error;
  if (std::filesystem::exists(fileOf(*sound), error)) return sound;
  logWarning("there is no sound \"{}\"", path);
  return nullptr;
}

void SoundSource::volume(float value) {
  volume_ = value;
  if (Mixer* mixer = Mixer::open()) mixer->setVolume(serial(), value);
}

void SoundSource::play() {
  if (!enabled() || !object().activeInTree()) return;
  // Ends the source's previous clip but leaves its one-shots sounding.
  if (Mixer* mixer = Mixer::open()) mixer->stop(serial(), false);
  looping_ = loop;
  if (clip) start({serial(), true, clip, 1, pitch, loop}, volume_);
}

void SoundSource::playOnce(const Sound& sound, float volumeScale) {
  if (sound && enabled() && object().activeInTree())
    start({serial(), false, sound, volumeScale, pitch, false}, volume_);
}

void SoundSource::stop() {
  looping_ = false;
  if (Mixer* mixer = Mixer::open()) mixer->stop(serial(), true);
}

// A looping clip counts as playing until it is stopped, even with no device or while a later piece
// of music covers it.
bool SoundSource::playing() const { return looping_ || (Mixer::open() && Mixer::open()->playing(serial())); }

void SoundSource::onEnable() {
  if (autoplay) play();
}

void steps::pauseSound(bool paused) {
  if (Mixer* mixer = Mixer::open()) mixer->pause(paused);
}

const std::vector<audio::Played>& audio::history() { return played; }

}  // namespace engine
