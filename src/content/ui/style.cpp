/*
 * Holds the look that the other pieces share: the tones with their edge colours and picture names,
 * and the text styles. A style is a plain value, so the variations take a copy, change one setting
 * and can be nested in one another.
 */
#include "content/ui/style.h"

#include <array>

namespace ui {
namespace {

struct ToneLook {
  std::string_view name;
  Color edge;
};

// Indexed by the value of Tone, so the order must follow that enum.
constexpr std::array<ToneLook, 6> kTones{{{"go", rgb(0x2a7412)}, {"blue", rgb(0x1453b4)}, {"pink", rgb(0x8f1645)},
    {"honey", rgb(0x8a4608)}, {"grey", rgb(0x655d58)}, {"cream", kInk}}};

constexpr float kOutlineShare = 0.11f;
constexpr float kShadowShare = 0.07f;

}  // namespace

Color edgeOf(Tone tone) { return kTones[std::size_t(tone)].edge; }

// "bar_fill" in Tone::Go gives "ui/bar_fill_go".
std::string tonedPicture(std::string_view family, Tone tone) {
  return fmt::format("ui/{}_{}", family, kTones[std::size_t(tone)].name);
}

TextStyle outlined(float size) { return outlined(size, Tone::Cream); }

// Rounded to whole numbers: size 54 gets an outline of 6 (5.94) and a shadow of 4 (3.78).
TextStyle outlined(float size, Tone on) {
  return {.size = size,
      .outlineColor = edgeOf(on),
      .outline = std::round(size * kOutlineShare),
      .shadow = std::round(size * kShadowShare)};
}

TextStyle ink(float size) { return {.size = size, .color = kInk}; }

TextStyle softInk(float size) { return {.size = size, .color = kSoftInk}; }

TextStyle paragraph(float size) { return {.size = size, .color = kInk, .typeface = Typeface::ExtraBold, .wrap = true}; }

TextStyle caption(TextStyle style) {
  // Pairs of a character and what is drawn for it. Appending keeps earlier pairs, so
  // caption(timer(style)) holds "=:+ ".
  style.drawsAs += "+ ";
  return style;
}

TextStyle timer(TextStyle style) {
  style.drawsAs += "=:";
  return style;
}

TextStyle progress(TextStyle style) {
  style.drawsAs += "-/";
  return style;
}

TextStyle leftAligned(TextStyle style) {
  style.align = Align::Left;
  return style;
}

TextStyle rightAligned(TextStyle style) {
  style.align = Align::Right;
  return style;
}

TextStyle wrapped(TextStyle style) {
  style.wrap = true;
  return style;
}

Node label(std::string name, std::string content, const TextStyle& style, float width) {
  return text(std::move(name), std::move(content), style).size(width, 0);
}

Node icon(std::string name, std::string_view picture, float side) {
  return image(std::move(name), picture, Vec2{side});
}

}  // namespace ui
