#pragma once

#include "drive/autoplay/field_view.h"

namespace autoplay {

inline constexpr Vec2 kLauncher{0, -3};

// A run of angles that all end in one cell.
struct AimOption {
  int landing;
  float angle;  // the middle of the run
  float width;  // degrees
  bool banked;
};

// Every cell that a straight shot or one off a single wall can reach, judged by eye rather than by the game.
std::vector<AimOption> aimOptions(const FieldView& field);

}  // namespace autoplay
