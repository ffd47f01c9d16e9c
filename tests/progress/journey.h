#pragma once

#include <gtest/gtest.h>

#include "drive/driver.h"

// A player who has come as far as some level, which is the same small clear-the-top field whatever its number.
// Set preferences before the first call that runs the game.
class Journey : public Driver {
 public:
  static constexpr int kMoves = 10;

  explicit Journey(int level, DriverOptions options = {});

  // Through the start screen, until the map has started.
  void openMap();
  // Chooses the level on the map.
  void choose();
  // All the way into the level, until it can be played.
  void start();
  void awaitLevel();

  // These end the running level and wait until the continue offer, the lost panel or the won panel is on top.
  void runOutOfMoves();
  void lose();
  void win(int score);

  void watchVideo();
  void back() { key('\x1b'); }
  std::string top() { return panels().back(); }
  bool awaitTop(const std::string& panel, float atMostSeconds = 30);

 private:
  int level_;
};

void storePlayer(int lives, int coins = 0);
void startUnlimitedLives(int seconds);
