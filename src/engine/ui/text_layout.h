#pragma once

#include "engine/ui/text.h"

namespace engine {

struct TextLayout {
  struct Letter {
    char32_t character;
    Color color;  // from a tag; transparent where the text has its own
    Vec2 pen{0};  // on the baseline
  };

  std::vector<Letter> letters;
  float size = 0;  // of the em, after fitting
  Rect bounds;
};

// Places the text in the rectangle, as its style says.
TextLayout layOut(std::string_view text, const TextStyle& style, const Rect& area);

}  // namespace engine
