#pragma once

#include "content/ui/style.h"

namespace ui {

// How much of a frame's size its honey rim takes at each side; the lower rim is 20 more.
inline constexpr float kFrameRim = 32;

// How the backdrop darkens the screen, for every sheet that dims what lies behind a panel or a lesson.
inline constexpr Color kDim{0, 0, 0, 0.85f};

// Darkens the screen and keeps the pointer from what lies behind.
Node backdrop(std::string name = "BG_mask");

// A panel's root: it fills the screen and has a Group, the backdrop "BG_mask" and then the children.
template <class... Children>
Node modal(std::string name, Children&&... children);
// The same without the backdrop.
Node fullScreen(std::string name);

// The honey frame with its cream face. It takes input.
template <class... Children>
Node frame(std::string name, Vec2 size, Children&&... children) {
  return image(std::move(name), "ui/panel", size).takesInput().add(std::forward<Children>(children)...);
}

// A title with the child "Text". It sits on its parent's top edge and reaches 70 into it. Not in grey or cream.
Node ribbon(std::string name, std::string title, Tone tone = Tone::Pink, float width = 520);

Node card(std::string name, Vec2 size);       // a raised cream tile: a row or cell of a list
Node cardGlow(std::string name, Vec2 size);   // the green rim of a chosen card
Node inset(std::string name, Vec2 size);      // a hollow in the cream
Node darkInset(std::string name, Vec2 size);  // a hollow in honey or wood
Node pill(std::string name, Vec2 size);       // cream, about 72 high

template <class... Children>
Node modal(std::string name, Children&&... children) {
  return fullScreen(std::move(name)).add(backdrop(), std::forward<Children>(children)...);
}

}  // namespace ui
