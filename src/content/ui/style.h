#pragma once

#include <string>

#include "common/prelude.h"
#include "engine/build/node.h"
#include "engine/build/pieces.h"
#include "engine/ui/text.h"

namespace ui {

// Green goes on, blue is secondary, pink closes or warns, honey frames, grey is unavailable, cream holds a picture.
enum class Tone { Go, Blue, Pink, Honey, Grey, Cream };

inline constexpr Color kInk = rgb(0x4a2410);
inline constexpr Color kSoftInk = rgb(0xa5682a);
inline constexpr Color kGold = rgb(0xffd84a);

// The dark edge of that tone's pictures.
Color edgeOf(Tone tone);
// The picture of a family ("button", "round", "ribbon", "bar_fill") in that tone.
std::string tonedPicture(std::string_view family, Tone tone);

// White with a dark outline: for text on colour, on pictures and on the dim backdrop.
TextStyle outlined(float size);
TextStyle outlined(float size, Tone on);
// Brown: for text on cream.
TextStyle ink(float size);
TextStyle softInk(float size);
// Brown sentences, wrapped to the node's size.
TextStyle paragraph(float size);

// Variations of a style: ui::caption(ui::ink(32)).
TextStyle caption(TextStyle style);   // draws "+" as a blank
TextStyle timer(TextStyle style);     // draws "=" as a colon
TextStyle progress(TextStyle style);  // draws "-" as a slash
TextStyle leftAligned(TextStyle style);
TextStyle rightAligned(TextStyle style);
TextStyle wrapped(TextStyle style);

// One line that shrinks rather than grow wider than that.
Node label(std::string name, std::string content, const TextStyle& style, float width);
// A picture fitted into a square.
Node icon(std::string name, std::string_view picture, float side);

}  // namespace ui
