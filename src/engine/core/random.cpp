/*
 * Draws repeatable numbers from a 64-bit state, with one stream for play and another for visuals,
 * seeded with a value and its bitwise complement.
 */
#include "engine/core/random.h"

namespace engine {

// SplitMix64.
std::uint64_t Random::next() {
  std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return z ^ z >> 31;
}

int Random::below(int min, int limit) {
  if (limit <= min) return min;
  // Widening first keeps limit - min from overflowing, even across the whole int range.
  return int(min + std::int64_t(next() % std::uint64_t(std::int64_t{limit} - min)));
}

float Random::between(float min, float max) {
  constexpr int kFloatBits = 24;
  // A float holds 24 bits exactly, so the fraction stays below 1.
  return min + (max - min) * float(next() >> (64 - kFloatBits)) / float(1 << kFloatBits);
}

Random& gameRandom() {
  static Random generator;
  return generator;
}

Random& visualRandom() {
  static Random generator;
  return generator;
}

void seedRandom(std::uint64_t seed) {
  gameRandom() = Random(seed);
  visualRandom() = Random(~seed);
}

}  // namespace engine
