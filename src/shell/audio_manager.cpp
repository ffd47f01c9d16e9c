/*
 * Turns sound names into cached clips and plays them on one shared source, or on a new child of an
 * emitter. The calls that play effects check the stored sound switch first, so a muted game looks
 * up no clip for them. Because the source is shared, settings left by one call last until another
 * sets them.
 */
#include "shell/audio_manager.h"

namespace {

constexpr std::int64_t kCakeSoundGapMillis = 10;
constexpr std::int64_t kCupSoundGapMillis = 300;

}  // namespace

void CustomAudioSource::Play(
    Ref<SoundSource> source, Sound clip, Ref<Object> emitter, float volume, float pitch, bool loop) {
  if (!clip) return;
  // Only the local reference is replaced, so the shared source goes on with whatever it was
  // playing.
  if (emitter) source = Object::create(fmt::format("Audio:{}", clip->name()), emitter)->add<SoundSource>();
  source->clip = std::move(clip);
  source->volume(volume);
  source->pitch = pitch;
  source->loop = loop;
  source->play();
}

AudioManager& AudioManager::Instance() {
  static AudioManager manager;
  return manager;
}

AudioManager::AudioManager() {
  const Ref<Object> audios = Object::create("Audios");
  _AudioSource = audios->add<SoundSource>();
  _cas = audios->add<CustomAudioSource>();
}

bool AudioManager::soundOn() { return prefs::getInt("Sound", 1) > 0; }

bool AudioManager::musicOn() { return prefs::getInt("Music", 1) == 1; }

void AudioManager::PlaySound(const std::string& name, float volumeScale) {
  if (!soundOn() || (name == enumName(AudioEnum::Collect_cake) && cakeSoundTooSoon())) return;
  // Undoes the volume, pitch and loop that an earlier PlayByName may have left on the shared
  // source.
  _AudioSource->volume(1);
  _AudioSource->pitch = 1;
  _AudioSource->loop = false;
  _AudioSource->playOnce(FindClipByName(name), volumeScale);
}

void AudioManager::PlaySound(AudioEnum mAudioEnum) { PlaySound(enumName(mAudioEnum)); }

bool AudioManager::cakeSoundTooSoon() {
  const DateTime now = DateTime::now();
  // The time is stored even when the sound is refused, so the gap runs from the last request: of
  // requests at 0, 6 and 12 ms only the first sounds.
  const std::optional<DateTime> last = std::exchange(LastCakeSound_time, now);
  return last && now.unixMillis() - last->unixMillis() < kCakeSoundGapMillis;
}

void AudioManager::PlaySound() {
  if (!soundOn()) return;
  const DateTime now = DateTime::now();
  // By distance, so that a clock that is set back does not silence the cups until it has caught up.
  if (LastTime && std::abs(now.unixMillis() - LastTime->unixMillis()) <= kCupSoundGapMillis) return;
  // Here a refused call leaves the mark alone: of calls at 0, 200 and 400 ms the first and third
  // sound.
  LastTime = now;
  Instance().PlaySound(AudioEnum::inscoreball);
}

void AudioManager::PlayOnce(const std::string& fileName) {
  if (soundOn()) _AudioSource->playOnce(FindClipByName(fileName));
}

void AudioManager::PlayByName(const std::string& fileName, Ref<Object> emitter, float volume, bool isloop) {
  PlayByName(fileName, emitter, volume, 1, isloop);
}

void AudioManager::PlayByName(
    const std::string& fileName, Ref<Object> emitter, float volume, float pitch, bool isloop) {
  if (soundOn()) _cas->Play(_AudioSource, FindClipByName(fileName), emitter, volume, pitch, isloop);
}

Sound AudioManager::FindClipByName(const std::string& fileName) {
  const auto [entry, isNew] = soundDicts.try_emplace(fileName);
  // Whatever the search returns is kept, an empty clip included, so a name is searched for once.
  if (isNew) entry->second = findSound("Sounds/Sound/" + fileName);
  return entry->second;
}
