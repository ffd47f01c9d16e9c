#pragma once

#include <array>

// The kind of a bubble. The number is its code in a level file (0 is an empty cell) and the name is its tag.
enum class BallColor {
  blue = 1,
  green,
  red,
  violet,
  yellow,
  random,
  centerball,
  stone,
  bluemisty,
  greenmisty,
  redmisty,
  violetmisty,
  yellowmisty,
  lightning,
  bomb,
  soap,
  blueiceCube,
  greeniceCube,
  rediceCube,
  violeticeCube,
  yellowiceCube,
  cholcolate,
  thornBall,
  blue_changeColorBall,
  green_changeColorBall,
  red_changeColorBall,
  violet_changeColorBall,
  yellow_changeColorBall,
  collect,
};

// The highest code that a level file may hold, and the last kind that has a picture of its own.
inline constexpr BallColor kLastBallColor = BallColor::collect;

inline constexpr std::array kPlainColors{
    BallColor::blue, BallColor::green, BallColor::red, BallColor::violet, BallColor::yellow};

constexpr bool isPlain(BallColor color) { return color >= BallColor::blue && color <= BallColor::yellow; }
constexpr bool isMisty(BallColor color) { return color >= BallColor::bluemisty && color <= BallColor::yellowmisty; }
constexpr bool isIce(BallColor color) { return color >= BallColor::blueiceCube && color <= BallColor::yellowiceCube; }
constexpr bool isColorChanging(BallColor color) {
  return color >= BallColor::blue_changeColorBall && color <= BallColor::yellow_changeColorBall;
}

// The plain colour of a cloud, ice or colour-changing bubble; any other kind is returned as it is.
constexpr BallColor baseColorOf(BallColor color) {
  const auto countedFrom = [color](BallColor blueOfItsKind) {
    return kPlainColors[static_cast<int>(color) - static_cast<int>(blueOfItsKind)];
  };
  if (isMisty(color)) return countedFrom(BallColor::bluemisty);
  if (isIce(color)) return countedFrom(BallColor::blueiceCube);
  if (isColorChanging(color)) return countedFrom(BallColor::blue_changeColorBall);
  return color;
}
