#pragma once

#include "drive/driver.h"

// Something that a finger can press right now.
struct Touchable {
  std::string path;
  Vec2 pixel;

  // Pressing it ends the process.
  bool closesTheGame() const;
};

// The buttons, sheets and map levels that are on the screen and not covered.
std::vector<Touchable> touchables();

// The pointer and the keys of a player who acts at random. Each act is logged, which --verbose shows.
class Hands {
 public:
  Hands(Driver& driver, std::uint64_t seed) : driver(driver), dice(seed) {}

  bool chance(float probability) { return dice.between(0, 1) < probability; }
  template <class List>
  auto oneOf(const List& list) {
    return *std::next(std::begin(list), dice.below(0, int(std::size(list))));
  }
  Vec2 anywhere();

  // A finger that is still down lifts first.
  void press(Vec2 pixel);
  void lift();
  void tap(const Touchable& target);
  void drag(Vec2 from, Vec2 to);
  void shootAnywhere();
  void back();

  Driver& driver;
  Random dice;
};
