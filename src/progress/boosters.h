#pragma once

#include "common/boost_type.h"

// The button's object under "Canvas".
const char* boosterButtonName(BoostType type);
// The first level in which it can be used.
int boosterUnlockLevel(BoostType type);
