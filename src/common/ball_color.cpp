/*
 * Translates between a kind of bubble and its tag through one table, whose order must match the
 * numbers of BallColor.
 */
#include "common/ball_color.h"

#include <algorithm>

namespace {

// Indexed by code; code 0, the empty cell, has no name.
const std::array<std::string, static_cast<int>(BallColor::collect) + 1> names{"", "blue", "green", "red", "violet",
    "yellow", "random", "centerball", "stone", "bluemisty", "greenmisty", "redmisty", "violetmisty", "yellowmisty",
    "lightning", "bomb", "soap", "blueiceCube", "greeniceCube", "rediceCube", "violeticeCube", "yellowiceCube",
    "cholcolate", "thornBall", "blue_changeColorBall", "green_changeColorBall", "red_changeColorBall",
    "violet_changeColorBall", "yellow_changeColorBall", "collect"};

}  // namespace

const std::string& nameOf(BallColor color) { return names.at(static_cast<size_t>(color)); }

std::optional<BallColor> ballColorNamed(std::string_view name) {
  // Code 0 is left out of the search, so the empty cell is never returned as a kind.
  const auto found = std::find(names.begin() + 1, names.end(), name);
  if (found == names.end()) return std::nullopt;
  // The index is the code: "green" stands at 2, which is BallColor::green.
  return static_cast<BallColor>(found - names.begin());
}
