#pragma once

#include "content/ui/kit.h"

// What the reward and shop templates share.
namespace meta {

// A panel's root that is its own dim backdrop.
Node dimmedScreen(std::string name);
// The night sky against which a prize is shown; it hides the panel that gave the prize, whose buttons would
// otherwise ghost through the prize's own.
Node prizeScreen(std::string name);
Node prizeRays(float diameter);
// Pops up the child at that path, which needs a Group. Played backwards, it is the exit.
Clip entrance(std::string name, const std::string& body);
// "Rest", and the looping "TipAni" that rocks the child "Icon".
std::vector<Clip> beckoning();

// A title on a dark plaque, with the child text of that name.
Node plaque(std::string name, std::string textName, std::string title, Vec2 size);
// An item's picture with its amount ("Text") below.
Node prize(std::string name, std::string_view picture, std::string amount, float side);
// "Trailing particle": sparks left behind by a flying item.
Node sparkTrail(bool emitting);

Node purchaseButton(std::string name, std::string productId, std::string price, Vec2 size);
// A price in coins; the amount is the child "Text".
Node coinButton(std::string name, Vec2 size);

Node rewardPopUp();

}  // namespace meta
