#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

struct SoundData {
  std::string path;  // "Sounds/Sound/win"

  std::string_view name() const;  // "win"
};

// Empty means no sound, and playing that does nothing.
using Sound = std::shared_ptr<const SoundData>;

// By resource path, without the ending. A missing one is logged, and empty.
Sound findSound(std::string_view path);

// Plays sounds until it is disabled or removed.
class SoundSource final : public Component {
 public:
  Sound clip;
  float pitch = 1;
  bool loop = false;
  bool autoplay = false;  // plays its clip whenever it is enabled or its object activated

  float volume() const { return volume_; }
  void volume(float value);  // also of what is playing

  void play();                                               // the clip, from its start, in place of its last play
  void playOnce(const Sound& sound, float volumeScale = 1);  // on top of whatever plays
  void stop();
  bool playing() const;

 private:
  void onEnable() override;
  void onDisable() override { stop(); }

  float volume_ = 1;
  bool looping_ = false;
};

namespace audio {

struct Played {
  std::string name;
  float time;
  float volume;
  float pitch;
};

// What a simulated run has played so far.
const std::vector<Played>& history();

}  // namespace audio
}  // namespace engine
