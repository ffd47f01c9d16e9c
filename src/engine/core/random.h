#pragma once

#include <cstdint>

namespace engine {

// A small generator that gives the same numbers on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  int below(int min, int limit);        // min <= n < limit; min when the range is empty
  float between(float min, float max);  // uniform

 private:
  std::uint64_t next();

  std::uint64_t state_;
};

// For everything that affects play: the same seed and input give the same game.
Random& gameRandom();
// For what is only seen, so that a new sparkle never changes a recorded game.
Random& visualRandom();

void seedRandom(std::uint64_t seed);

}  // namespace engine
