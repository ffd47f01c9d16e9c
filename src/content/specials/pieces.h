#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/build/node.h"

inline constexpr char kBeeTemplate[] = "Prefabs/bug";

// Roots of the level: the bees' places, the spare hit glows and the combo display.
std::vector<Node> comboRoots();
// For "Canvas".
Node comboText();
// "Ani", for the goal icon: a star drops off it.
Node starLostEffect();
