/*
 * Draws a text as textured quads, one for each letter whose glyph has a picture. paint() and
 * extent() share the layout that laidOut() caches; preferredSize() makes its own, without fitting.
 * Painting goes from back to front: shadow, outline, letters, caret.
 */
#include "engine/ui/text.h"

#include "engine/render/painter.h"
#include "engine/ui/fonts.h"
#include "engine/ui/text_layout.h"

namespace engine {

// A layout together with all that it was made from, so that laidOut() can tell when it is out of
// date.
struct TextLayoutCache {
  std::string text;
  TextStyle style;
  Rect area;
  TextLayout layout;
};

namespace {

// Glyphs are drawn at a few sizes only, or a label that grows would need new ones in every frame.
int pixelsPerEmFor(float wanted) {
  constexpr float kSizesPerDoubling = 3;
  constexpr float kSmallest = 16;
  constexpr float kLargest = 203;
  // Rounds up to the next step, so glyphs are shrunk rather than enlarged: 30 gives 32, and 33
  // gives 40. The 0.1 lets a size barely above a step, such as 32.5, stay at 32.
  const float step = std::ceil(std::log2(std::clamp(wanted, kSmallest, kLargest)) * kSizesPerDoubling - 0.1f);
  return int(std::lround(std::exp2(step / kSizesPerDoubling)));
}

}  // namespace

const TextLayout& Text::laidOut() const {
  const Rect area = object().rect();
  // The fields are public and change without notice, so they are compared on each call. The
  // returned reference holds until a call finds a difference.
  if (!cache_ || cache_->text != text || cache_->style != style || cache_->area.min != area.min ||
      cache_->area.max != area.max) {
    cache_ = std::make_shared<TextLayoutCache>(TextLayoutCache{text, style, area, layOut(text, style, area)});
  }
  return cache_->layout;
}

Vec2 Text::preferredSize() const {
  TextStyle unfitted = style;
  unfitted.bestFit = false;
  // The layout's bounds leave out the outline, which is added here for both sides.
  return layOut(text, unfitted, object().rect()).bounds.size() + Vec2{2 * style.outline, 0};
}

Rect Text::extent() const {
  const Rect& bounds = laidOut().bounds;
  // The margin gives room to what is drawn outside the lines, such as outline and caret.
  return {bounds.min - style.size, bounds.max + style.size};
}

void Text::paint(Painter& painter) const {
  const TextLayout& layout = laidOut();
  const float scale = std::max(glm::length(painter.localToScreen.xAxis), glm::length(painter.localToScreen.yAxis));
  // Written this way round, the test also turns away NaN.
  if (!(scale > 0)) return;
  const int pixelsPerEm = pixelsPerEmFor(layout.size * scale * painter.sharpness);

  const auto paintLetters = [&](int outlinePixels, float drop, const auto& colorOf) {
    for (const TextLayout::Letter& letter : layout.letters) {
      const fonts::Glyph& glyph = fonts::glyph(style.typeface, letter.character, pixelsPerEm, outlinePixels);
      const Vec2 pen = letter.pen - Vec2{0, drop};
      const Rect area{pen + glyph.area.min * layout.size, pen + glyph.area.max * layout.size};
      if (glyph.picture) painter.quad(glyph.picture, painter.localToScreen, area, kWholePicture, colorOf(letter));
    }
  };

  // An outline keeps its share of a fitted size, and fades faster than the letters, through which it would show.
  const int outlinePixels = int(std::ceil(style.outline / style.size * float(pixelsPerEm) - 0.3f));
  const Color outlineColor = style.outlineColor.withAlpha(style.outlineColor.a * painter.tint.a * painter.tint.a);
  const auto outlined = [&](const TextLayout::Letter&) { return outlineColor; };
  if (style.shadow > 0) paintLetters(outlinePixels, style.shadow * layout.size / style.size, outlined);
  if (outlinePixels > 0) paintLetters(outlinePixels, 0, outlined);
  // A tagged letter keeps its own colour but takes the tint's alpha, so it fades with the rest.
  paintLetters(0, 0, [&](const TextLayout::Letter& letter) {
    return letter.color.a > 0 ? letter.color.withAlpha(painter.tint.a) : painter.tint;
  });

  constexpr float kCaretEms = 0.08f;
  if (caret)
    painter.quad(
        nullptr, {{layout.bounds.max.x, layout.bounds.min.y}, layout.bounds.max + Vec2{kCaretEms * layout.size, 0}});
}

}  // namespace engine
