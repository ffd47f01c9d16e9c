#pragma once

#include "common/prelude.h"
#include "engine/audio/sound.h"

// A scene's own effects source and the clips that are played on it: mAudioSource->playOnce(clip).
class SoundBase : public Component {
 public:
  static inline Ref<SoundBase> Instance;

  Ref<SoundSource> mAudioSource;
  Sound click;
  Sound coins;
  Sound bug;
  Sound spark;
  Sound hit;
  Sound aplauds;
  Sound gameOver;
  std::vector<Sound> combo;  // one for each step
  std::vector<Sound> swish;

 private:
  void onCreate() override {
    Instance = *this;
    mAudioSource = object().get<SoundSource>();
  }
};
