#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"

// Damages a good input the way a bad network, a bad disk or a hostile sender would: bytes flipped, dropped, repeated,
// cut short, or replaced by words that parsers find awkward.
class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : dice_(seed) {}

  std::string mutate(std::string text);
  int below(int limit) { return dice_.below(0, limit); }

 private:
  void mutateOnce(std::string& text);

  engine::Random dice_;
};
