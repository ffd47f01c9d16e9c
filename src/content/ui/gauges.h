#pragma once

#include "content/ui/style.h"

// Pieces that show an amount.
namespace ui {

// A Slider from 0 to 1 that the pointer cannot move, with the child "Fill". It looks best 34 high.
Node bar(std::string name, Vec2 size, Tone tone = Tone::Go, float value = 0);
// A cream pill with a picture ("Icon") on its left end and an amount ("Text").
Node counter(std::string name, std::string_view picture, std::string amount, float width = 220);
// A pink count ("Text") for the corner of a button or picture.
Node badge(std::string name, std::string amount, float width = 52);

}  // namespace ui
