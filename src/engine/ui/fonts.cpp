/*
 * Measures characters and renders them as white pictures through SDL_ttf, remembering both
 * results. On a miss, advance() and glyph() get a font that suits the character from fontFor();
 * render() then trims the drawing to its ink and gives its place in ems. Opened fonts are shared
 * and carry size and outline as state, so fontFor() sets these anew each time.
 */
#include "engine/ui/fonts.h"

#include <SDL_ttf.h>

#include <map>
#include <memory>

#include "engine/storage/resources.h"

namespace engine::fonts {
namespace {

// Advances come in whole pixels, so a large size keeps the rounding down to 1/256 em.
constexpr int kMeasuringSize = 256;
constexpr std::size_t kMostGlyphsKept = 3000;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

TTF_Font* openFont(const std::string& file) {
  static std::map<std::string, Font> opened;
  // A failed opening leaves a null entry, so the next call tries again.
  Font& font = opened.try_emplace(file, nullptr, TTF_CloseFont).first->second;
  if (!font && (TTF_WasInit() || TTF_Init() == 0))
    font.reset(TTF_OpenFont((resources::folder() / "fonts" / file).c_str(), kMeasuringSize));
  if (!font) throw Fault("cannot open the font " + file);
  return font.get();
}

TTF_Font* fontFor(Typeface typeface, char32_t character, int pixelsPerEm) {
  TTF_Font* font = openFont(typeface == Typeface::Black ? "black.otf" : "extra_bold.otf");
  if (!TTF_GlyphIsProvided32(font, character)) font = openFont("fallback.ttc");
  TTF_SetFontOutline(font, 0);
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
  TTF_SetFontSize(font, pixelsPerEm);
  return font;
}

std::uint8_t alphaAt(const SDL_Surface& surface, int x, int y) {
  // Outside counts as clear, because the rectangle from inkOf() may reach one pixel past the
  // surface.
  if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return 0;
  // The pitch is in bytes and a pixel takes four; alpha is the top byte.
  return std::uint8_t(static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24);
}

// The inked part of the surface, with a clear pixel all round for the filter to fade into.
SDL_Rect inkOf(const SDL_Surface& surface) {
  SDL_Rect ink{};
  for (int y = 0; y < surface.h; ++y) {
    int left = 0;
    int right = surface.w - 1;
    while (left <= right && alphaAt(surface, left, y) == 0) ++left;
    while (left <= right && alphaAt(surface, right, y) == 0) --right;
    // Ink in columns 3 to 5 gives a row from 2, 5 wide, which covers columns 2 to 6.
    const SDL_Rect row{left - 1, y - 1, right - left + 3, 3};
    // SDL_UnionRect ignores an empty rectangle, so the zero one at the start does not pull the
    // result towards the corner.
    if (left <= right) SDL_UnionRect(&ink, &row, &ink);
  }
  return ink;
}

Glyph render(Typeface typeface, char32_t character, int pixelsPerEm, int outline) {
  TTF_Font* font = fontFor(typeface, character, pixelsPerEm);
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
  // Where the pen stands in the surface, measured before the outline is switched on. A character
  // reaching 2 pixels left of the pen, with an outline of 3, puts it at x = 5.
  const Vec2 pen(outline + std::max(-left, 0), outline + std::max(TTF_FontAscent(font), top));

  TTF_SetFontOutline(font, outline);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
  const SDL_Rect ink = surface ? inkOf(*surface) : SDL_Rect{};
  if (SDL_RectEmpty(&ink)) return {};

  Bitmap bitmap{ink.w, ink.h, std::vector<std::uint8_t>(std::size_t(ink.w) * ink.h * 4, 255)};
  for (int index = 0; index < ink.w * ink.h; ++index)
    bitmap.bytes[index * 4 + 3] = alphaAt(*surface, ink.x + index % ink.w, ink.y + index / ink.w);
  // Surface rows run downwards and the area upwards. With the pen at 20 and ink from row 5, 18
  // high, the bottom is 20 - 23 = -3, below the baseline.
  const Vec2 bottomLeft{float(ink.x) - pen.x, pen.y - float(ink.y + ink.h)};
  return {pictureOf(std::move(bitmap)),
      {bottomLeft / float(pixelsPerEm), (bottomLeft + Vec2(ink.w, ink.h)) / float(pixelsPerEm)}};
}

}  // namespace

float advance(Typeface typeface, char32_t character) {
  static std::map<std::pair<Typeface, char32_t>, int> known;
  const auto [entry, added] = known.try_emplace({typeface, character});
  if (added)
    TTF_GlyphMetrics32(
        fontFor(typeface, character, kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &entry->second);
  return float(entry->second) / kMeasuringSize;
}

const Glyph& glyph(Typeface typeface, char32_t character, int pixelsPerEm, int outlinePixels) {
  static std::map<std::tuple<char32_t, int, int, Typeface>, Glyph> known;
  const std::tuple key(character, pixelsPerEm, outlinePixels, typeface);
  if (const auto entry = known.find(key); entry != known.end()) return entry->second;
  // Clearing ends the life of glyphs handed out earlier, so a returned reference must not be kept
  // across another call.
  if (known.size() >= kMostGlyphsKept) known.clear();
  return known[key] = render(typeface, character, pixelsPerEm, outlinePixels);
}

}  // namespace engine::fonts
