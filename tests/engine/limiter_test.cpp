/*
 * Sends generated tones through the limiter and compares peaks and gain. One limiter handles
 * several buffers in a row, so its gain carries over from one to the next as in continuous
 * playback.
 */
#include "engine/audio/limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using engine::Limiter;

constexpr int kRate = 44100;
constexpr int kStereo = 2;

// A tone of that peak, as interleaved stereo frames.
std::vector<float> tone(float peak, float seconds) {
  std::vector<float> samples;
  for (int frame = 0; frame < int(seconds * kRate); ++frame) {
    const float value = peak * std::sin(float(frame) * 0.05f);
    // The right channel mirrors the left, so both reach the same peak with opposite signs.
    samples.insert(samples.end(), {value, -value});
  }
  return samples;
}

float peakOf(const std::vector<float>& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST(Limiter, LeavesAMixUnderTheCeilingAsItIs) {
  Limiter limiter(kRate);
  std::vector<float> quiet = tone(0.7f, 0.5f);
  const std::vector<float> before = quiet;
  limiter.process(quiet, kStereo);
  // Compared without tolerance: under the ceiling not a single sample may change.
  EXPECT_EQ(quiet, before);
}

TEST(Limiter, KeepsEveryFrameOfALoudBurstUnderTheCeilingAndComesBackAfterIt) {
  Limiter limiter(kRate);
  std::vector<float> burst = tone(2.5f, 0.2f);  // a pile of pops over the tune
  limiter.process(burst, kStereo);
  EXPECT_LE(peakOf(burst), Limiter::kCeiling + 1e-6f);
  EXPECT_GT(peakOf(burst), Limiter::kCeiling * 0.99f) << "turned down only as far as it must";

  std::vector<float> after = tone(0.5f, 2 * Limiter::kReleaseSeconds);
  limiter.process(after, kStereo);
  // 400 samples are 200 stereo frames, about 4.5 ms. The gain must still be under a half there,
  // since a jump back would be heard.
  EXPECT_LT(peakOf(std::vector(after.begin(), after.begin() + 400)), 0.5f * 0.5f) << "not back at once";
  EXPECT_GT(limiter.gain(), 0.75f) << "back near unity within a moment";
  std::vector<float> later = tone(0.5f, 3 * Limiter::kReleaseSeconds);
  limiter.process(later, kStereo);
  EXPECT_NEAR(limiter.gain(), 1, 0.01f);
}

}  // namespace
