#pragma once

#include <array>

// The shape of the field: rows of hexagonal cells, odd rows shifted right by half a cell.
namespace hex {

inline constexpr int kColumns = 11;
inline constexpr int kMapRows = 70;             // rows that a level file can fill
inline constexpr int kCellRows = kMapRows + 1;  // a shot can still attach below the last of them
inline constexpr int kWheelRowShift = 6;        // a rotating level lies this many rows lower, around the pivot

inline constexpr float kColumnPitch = 0.67f;
inline constexpr float kRowPitch = 0.58f;
inline constexpr float kOddRowShift = 0.33f;

struct Step {
  int rows;
  int columns;
};

// From a cell of this row to its six neighbours: the two above, the two beside, the two below, each left first.
constexpr std::array<Step, 6> neighbourSteps(int row) {
  const int left = row % 2 == 0 ? -1 : 0;
  return {{{-1, left}, {-1, left + 1}, {0, -1}, {0, 1}, {1, left}, {1, left + 1}}};
}

}  // namespace hex
