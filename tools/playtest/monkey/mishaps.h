#pragma once

#include "playtest/monkey/hands.h"

// What goes wrong around the game: the clock, the kits and the server.

// Puts the game in the background for anything from a moment to some days.
void pauseTheGame(Hands& hands);
// Forwards or backwards, while the game runs.
void jumpTheClock(Hands& hands);
// Makes one kit or the server fail or dawdle, until the next repair.
void breakSomething(Hands& hands);
void repairEverything(Driver& driver);
