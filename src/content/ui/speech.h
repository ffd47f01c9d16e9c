#pragma once

#include "content/ui/style.h"

namespace ui {

// The tutor bear, waving, beside a cream box of what it says: one look for every lesson. The node is centred on the
// two together; its children are "Bear" and the box "TextShow", whose child "Text" holds the words.
Node speech(std::string name, std::string words, Vec2 box = {470, 190});

}  // namespace ui
