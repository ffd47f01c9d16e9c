#pragma once

#include <map>

#include "common/audio_enum.h"
#include "common/prelude.h"
#include "engine/audio/sound.h"

// On the object "Audios", which it keeps across scenes.
class CustomAudioSource : public Component {
 public:
  // Without an emitter it takes over `source`; with one it plays on a new child of the emitter.
  void Play(Ref<SoundSource> source, Sound clip, Ref<Object> emitter, float volume, float pitch, bool loop);

 private:
  void onCreate() override { object().keepAcrossScenes(); }
};

// Plays effects by name, unless the player has switched sound off.
class AudioManager {
 public:
  static AudioManager& Instance();
  static bool soundOn();
  static bool musicOn();

  void PlaySound(const std::string& name, float volumeScale = 1);
  void PlaySound(AudioEnum mAudioEnum);
  // A bubble landing in a cup; a shower of them is thinned out.
  static void PlaySound();
  // At the volume and pitch of whatever played last.
  void PlayOnce(const std::string& fileName);
  void PlayByName(const std::string& fileName, Ref<Object> emitter, float volume, bool isloop);
  void PlayByName(const std::string& fileName, Ref<Object> emitter, float volume, float pitch, bool isloop);
  Sound FindClipByName(const std::string& fileName);

 private:
  AudioManager();

  bool cakeSoundTooSoon();

  static inline std::optional<DateTime> LastTime;  // of the cup sound

  std::map<std::string, Sound> soundDicts;
  Ref<SoundSource> _AudioSource;
  Ref<CustomAudioSource> _cas;
  std::optional<DateTime> LastCakeSound_time;
};

// The click of the interface.
inline void playButtonSound() { AudioManager::Instance().PlaySound(AudioEnum::button); }
