#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/drawable.h"

namespace engine {

struct TextLayout;
struct TextLayoutCache;

enum class Typeface { Black, ExtraBold };
enum class Align { Left, Centre, Right };

// Lengths are in local units, which on a canvas are pixels. Write it with designators.
struct TextStyle {
  float size = 32;
  Color color = kWhite;  // the Text's colour when it is built; change that one later
  Color outlineColor = kTransparent;
  float outline = 0;
  float shadow = 0;  // how far the outline is repeated downwards
  Typeface typeface = Typeface::Black;
  Align align = Align::Centre;
  bool top = false;        // starts at the top of the rectangle instead of its middle
  bool wrap = false;       // breaks lines at the rectangle's width
  bool bestFit = true;     // shrinks until it fits the rectangle; a side of length 0 sets no limit
  bool colorTags = false;  // reads <color=#rrggbb>...</color>
  float lineSpacing = 1.2f;
  std::string drawsAs = {};  // pairs of characters: "+ =:" draws "+" as a blank and "=" as a colon

  bool operator==(const TextStyle&) const = default;
};

class Text final : public Drawable {
 public:
  std::string text;
  TextStyle style;
  bool caret = false;  // a bar after the last letter

  // What the text measures at its style's size, wrapped if the style says so.
  Vec2 preferredSize() const;

  void paint(Painter& painter) const override;
  Rect extent() const override;

 private:
  const TextLayout& laidOut() const;

  mutable std::shared_ptr<TextLayoutCache> cache_;
};

}  // namespace engine
