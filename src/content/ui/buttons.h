#pragma once

#include "content/ui/style.h"
#include "engine/ui/widgets.h"

// Every button has a Button and the press animation. Its caption is the child "Text" and its picture the child "Icon";
// give them other names with .child("Icon").named(...).
namespace ui {

inline constexpr Vec2 kButtonSize{300, 112};
inline constexpr float kIconButtonSide = 112;
// A button's face lies this far above its centre, over its thick lower edge.
inline constexpr float kButtonFaceY = 7;

// Makes a button of any node with a drawable.
Node pressable(Node target);

Node blankButton(std::string name, Tone tone, Vec2 size = kButtonSize);
Node button(std::string name, Tone tone, std::string title, Vec2 size = kButtonSize);
// The picture stands left of the title.
Node buttonWithIcon(std::string name, Tone tone, std::string_view picture, std::string title, Vec2 size = kButtonSize);
Node squareButton(std::string name, Tone tone, std::string_view picture, float side = kIconButtonSide);
Node roundButton(std::string name, Tone tone, std::string_view picture, float side = 96);
// On the top right corner of its parent.
Node closeButton(std::string name = "CloseBtn");

}  // namespace ui
