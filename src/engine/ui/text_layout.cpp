/*
 * Turns a text and its style into placed letters. lettersOf() decodes the text, takes out the tags
 * and swaps characters; breakLines() splits the letters into lines measured in ems; layOut()
 * repeats the breaking at smaller sizes until the block fits, then gives each letter its pen
 * position. A Line is only a view into the vector of letters, which must stay untouched until they
 * have been copied into place.
 */
#include "engine/ui/text_layout.h"

#include <charconv>
#include <span>

#include "engine/core/strings.h"
#include "engine/ui/fonts.h"

namespace engine {
namespace {

using Letter = TextLayout::Letter;

constexpr float kCapitalHeight = 0.73f;  // ems; lines are centred on their capitals
constexpr float kSmallestFit = 0.3f;
// Thirty steps bring the size to about 29 percent, below kSmallestFit, where fitting gives up.
constexpr float kFitStep = 0.96f;

struct Line {
  std::span<Letter> letters;
  float ems;
};

struct Lines {
  std::vector<Line> lines;
  bool brokeAWord = false;

  Vec2 ems(const TextStyle& style) const {
    // Three lines at a spacing of 1.2 are 3.4 ems high. Needs at least one line, which
    // breakLines() provides even for an empty text.
    return {std::ranges::max(lines, {}, &Line::ems).ems, 1 + style.lineSpacing * float(lines.size() - 1)};
  }
};

// Takes a colour tag off the front of the text, if there is one.
bool takeTag(std::u32string_view& text, Color& color) {
  // A tag without its closing bracket is no tag, and its characters are drawn.
  const std::size_t end = text.starts_with(U"<color=#") || text.starts_with(U"</color>") ? text.find(U'>') : text.npos;
  if (end == text.npos) return false;
  const std::string digits = text[1] == U'/' ? "" : encodeUtf8(text.substr(8, 6));
  // Remains white if no hex digit follows, as from_chars then leaves the value alone.
  std::uint32_t hex = 0xffffff;
  std::from_chars(digits.data(), digits.data() + digits.size(), hex, 16);
  // Transparent stands for the text's own colour. A closing tag returns to that and not to an
  // outer tag's colour, so tags do not nest.
  color = digits.empty() ? kTransparent : rgb(hex);
  text.remove_prefix(end + 1);
  return true;
}

std::vector<Letter> lettersOf(std::string_view text, const TextStyle& style) {
  // Drops line breaks at the end. If there is nothing else, npos + 1 wraps to 0 and the text is
  // empty.
  const std::u32string characters = decodeUtf8(text.substr(0, text.find_last_not_of('\n') + 1));
  std::vector<Letter> letters;
  Color color = kTransparent;
  for (std::u32string_view rest = characters; !rest.empty();) {
    if (style.colorTags && takeTag(rest, color)) continue;
    char32_t character = rest.front();
    for (std::size_t pair = 0; pair + 1 < style.drawsAs.size(); pair += 2) {
      // Compares with the original character, so one swap does not feed the next.
      if (rest.front() == char32_t(style.drawsAs[pair])) character = char32_t(style.drawsAs[pair + 1]);
    }
    if (character >= U' ' || character == U'\n') letters.push_back({character, color});
    rest.remove_prefix(1);
  }
  return letters;
}

Lines breakLines(std::span<Letter> rest, Typeface typeface, float widestEms) {
  Lines result;
  do {
    Line line{{}, 0};
    std::optional<Line> upToBlank;
    std::size_t count = 0;
    for (; count < rest.size() && rest[count].character != U'\n'; ++count) {
      const float width = fonts::advance(typeface, rest[count].character);
      // Noted before the width is checked, so a blank that no longer fits can still end the line.
      if (rest[count].character == U' ') upToBlank = Line{rest.first(count), line.ems};
      // A line takes at least one letter, however narrow the room, or the loop would never end.
      if (count > 0 && line.ems + width > widestEms) break;
      line.ems += width;
    }
    line.letters = rest.first(count);
    const bool overflowed = count < rest.size() && rest[count].character != U'\n';
    if (overflowed && upToBlank) line = *upToBlank;
    const bool midWord = overflowed && !upToBlank;
    result.brokeAWord |= midWord;
    result.lines.push_back(line);
    // Skips the blank or line break that ended the line, but nothing when a word was split. With
    // room for four letters of equal width, "AB CD" gives "AB" and goes on at "CD".
    rest = rest.subspan(std::min(line.letters.size() + (midWord ? 0 : 1), rest.size()));
  } while (!rest.empty());
  return result;
}

}  // namespace

TextLayout layOut(std::string_view text, const TextStyle& style, const Rect& area) {
  TextLayout layout{lettersOf(text, style), style.size};
  const Vec2 room{
      area.size().x > 0 ? area.size().x - 2 * style.outline : INFINITY, area.size().y > 0 ? area.size().y : INFINITY};

  Lines broken;
  for (;; layout.size *= kFitStep) {
    // Broken anew at each size, since smaller letters put more on a line.
    broken = breakLines(layout.letters, style.typeface, style.wrap ? room.x / layout.size : INFINITY);
    const Vec2 needed = broken.ems(style) * layout.size;
    // A split word counts as not fitting, so the text shrinks before it is left split.
    const bool fits = needed.x <= room.x && needed.y <= room.y && !broken.brokeAWord;
    if (fits || !style.bestFit || layout.size <= style.size * kSmallestFit) break;
  }

  const Vec2 block = broken.ems(style) * layout.size;
  const float share = style.align == Align::Left ? 0 : style.align == Align::Centre ? 0.5f : 1;
  const float hinge = std::lerp(area.min.x + style.outline, area.max.x - style.outline, share);
  const float top = style.top ? area.max.y : area.centre().y + block.y / 2;
  layout.bounds = {{hinge - block.x * share, top - block.y}, {hinge + block.x * (1 - share), top}};

  std::vector<Letter> placed;
  // At size 100 the baseline lies 86.5 below the top, which leaves 13.5 above and below capitals
  // of 73.
  float baseline = top - layout.size * (1 + kCapitalHeight) / 2;
  for (const Line& line : broken.lines) {
    float x = hinge - line.ems * layout.size * share;
    for (const Letter& letter : line.letters) {
      placed.push_back({letter.character, letter.color, {x, baseline}});
      x += fonts::advance(style.typeface, letter.character) * layout.size;
    }
    baseline -= layout.size * style.lineSpacing;
  }
  // Replaces the letters that the lines point into, so it has to follow the loop.
  layout.letters = std::move(placed);
  return layout;
}

}  // namespace engine
