#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/audio/sound.h"

namespace engine {

std::filesystem::path fileOf(const SoundData& sound);
// A long clip is music, streamed when it is a source's own clip; a short one is an effect, mixed from memory.
bool isMusic(const SoundData& sound);

// The audio device, open for as long as this exists. Without one, or without a device, the game plays silently.
// Effects are mixed from memory. Music is streamed, one piece at a time: the one started last.
class Mixer {
 public:
  struct Voice {
    std::uint64_t source;  // who plays it
    bool main;             // the source's own clip, not a one-shot
    Sound sound;
    float gain;
    float pitch;
    bool loop;
  };

  Mixer();
  ~Mixer();

  static Mixer* open();  // or none

  void play(const Voice& voice, float sourceVolume);
  void setVolume(std::uint64_t source, float volume);
  void stop(std::uint64_t source, bool oneShotsToo);
  bool playing(std::uint64_t source) const;
  void pause(bool paused);

 private:
  struct Device;

  std::unique_ptr<Device> device_;
};

}  // namespace engine
