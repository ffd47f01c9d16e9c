#pragma once

#include "engine/ui/text.h"

// Characters that the game's typeface lacks come from a fallback, so that any player's name can be shown.
namespace engine::fonts {

struct Glyph {
  Picture picture;  // white; empty for a blank
  Rect area;        // around the pen on the baseline, in ems
};

// In ems.
float advance(Typeface typeface, char32_t character);

// Drawn at that many pixels to the em. With an outline it is the stroke around the character, without its inside.
const Glyph& glyph(Typeface typeface, char32_t character, int pixelsPerEm, int outlinePixels);

}  // namespace engine::fonts
