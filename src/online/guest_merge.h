#pragma once

#include <string>

// The scores and stars of all levels, as a record holds them.
struct LevelLists {
  std::string scores;
  std::string stars;

  bool operator==(const LevelLists&) const = default;
};

// Zeroes entry 0, and everything from the first level that has neither score nor stars: the map has no gaps.
LevelLists withoutGaps(const LevelLists& lists);
