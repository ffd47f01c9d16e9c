#pragma once

// Where the pointer must be let go for the launcher to shoot, in world units.
namespace play {

// A release this low or lower is taken for a slip of the finger and shoots nothing.
inline constexpr float kLowestRelease = -2.5f;
// Just above it: the flattest shot that leaves, skimming the bottom rows from wall to wall.
inline constexpr float kFlattestRelease = kLowestRelease + 0.05f;

}  // namespace play
