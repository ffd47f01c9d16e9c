#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Limiter::Limiter(int sampleRate) : release_(1 - std::exp(-1 / (kReleaseSeconds * float(sampleRate)))) {}

void Limiter::process(std::span<float> samples, int channels) {
  for (std::size_t at = 0; at + std::size_t(channels) <= samples.size(); at += std::size_t(channels)) {
    const std::span<float> frame = samples.subspan(at, std::size_t(channels));
    float peak = 0;
    for (const float sample : frame) peak = std::max(peak, std::abs(sample));
    gain_ += (1 - gain_) * release_;
    // The gain falls in the frame that needs it, so no sample ever passes the ceiling.
    if (peak * gain_ > kCeiling) gain_ = kCeiling / peak;
    for (float& sample : frame) sample *= gain_;
  }
}

}  // namespace engine
