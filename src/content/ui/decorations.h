#pragma once

#include "content/ui/style.h"

// Pieces that only please the eye. All of them move by themselves.
namespace ui {

// These put a looping clip on the node, which then takes no other.
Node spinning(Node target, float secondsPerTurn);  // clockwise
Node breathing(Node target, float amount = 0.05f);
Node swaying(Node target, float degrees = 4);

// Slowly turning beams, to stand behind a prize.
Node rays(std::string name, float diameter, Color color = kGold.withAlpha(0.55f));
Node spinner(std::string name, float side = 96);
// Falls over the whole screen from its parent's top edge.
Node confetti(std::string name);
// Glints that come and go within an area.
Node twinkles(std::string name, Vec2 area);
// One burst of little stars whenever it is activated.
Node starBurst(std::string name, float reach = 160);

}  // namespace ui
