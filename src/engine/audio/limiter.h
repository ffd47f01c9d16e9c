#pragma once

#include <span>

namespace engine {

// Keeps the finished mix under full scale. Effects and music are summed without a ceiling, so a burst of pops over the
// tune can add up past it; rather than clip, the whole mix is turned down at once and comes back up over a moment.
class Limiter {
 public:
  static constexpr float kCeiling = 0.94f;  // about half a decibel below full scale
  static constexpr float kReleaseSeconds = 0.25f;

  explicit Limiter(int sampleRate);

  // Interleaved frames of that many channels, changed in place.
  void process(std::span<float> samples, int channels);
  float gain() const { return gain_; }

 private:
  float release_;  // how much of the way back to unity the gain comes each frame
  float gain_ = 1;
};

}  // namespace engine
