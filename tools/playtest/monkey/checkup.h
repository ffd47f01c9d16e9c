#pragma once

#include "playtest/monkey/hands.h"

// Whatever state the game is in, a patient player must find the running level alive, get back to the map, open a level
// there and fire a shot, by touch and the back key alone. Throws a DriveError that says where that failed.
void checkThatTheGameIsPlayable(Hands& hands);
