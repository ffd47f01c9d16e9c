#pragma once

#include "playtest/monkey/hands.h"

// Plays at random, in changing moods, for about that much game time or until the game is asked to close.
void monkeyAround(Hands& hands, float seconds);
