/*
 * Builds the buttons from a toned picture, a caption and an icon, all sized as shares of the
 * button's height. The button kinds end in pressable, which adds input, the Button and the press
 * animation, so a change there reaches them all.
 */
#include "content/ui/buttons.h"

#include "shell/button_press.h"

namespace ui {
namespace {

// Shares of a button's height.
constexpr float kTitleShare = 0.42f;
constexpr float kIconShare = 0.62f;

constexpr float kSideRoom = 26;
constexpr float kSmallestText = 22;

Node title(std::string content, Tone tone, float buttonHeight, float width) {
  // A height of 112 gives 47; a height of 48 would give 20 and is raised to 22.
  const float size = std::max(std::round(buttonHeight * kTitleShare), kSmallestText);
  return label("Text", std::move(content), caption(tone == Tone::Cream ? ink(size) : outlined(size, tone)), width);
}

}  // namespace

Node pressable(Node target) { return target.takesInput().with<Button>().with<Ani_button_Click>(); }

Node blankButton(std::string name, Tone tone, Vec2 size) {
  return pressable(image(std::move(name), tonedPicture("button", tone), size));
}

Node button(std::string name, Tone tone, std::string content, Vec2 size) {
  return blankButton(std::move(name), tone, size)
      .add(title(std::move(content), tone, size.y, size.x - 2 * kSideRoom).at(0, kButtonFaceY));
}

Node buttonWithIcon(std::string name, Tone tone, std::string_view picture, std::string content, Vec2 size) {
  // For 400 by 140 the icon is 86.8 wide and centred at -130.6, so its left edge is at -174, 26
  // inside the button. The title gets the remaining 261.2 and is centred at 41.4, shifted right by
  // about half the icon.
  const float side = size.y * kIconShare;
  return blankButton(std::move(name), tone, size)
      .add(icon("Icon", picture, side).at(kSideRoom + (side - size.x) / 2, kButtonFaceY - 1),
          title(std::move(content), tone, size.y, size.x - side - 2 * kSideRoom).at(side / 2 - 2, kButtonFaceY));
}

Node squareButton(std::string name, Tone tone, std::string_view picture, float side) {
  return blankButton(std::move(name), tone, Vec2{side})
      .add(icon("Icon", picture, side * kIconShare).at(0, kButtonFaceY - 1));
}

Node roundButton(std::string name, Tone tone, std::string_view picture, float side) {
  // The lift grows with the side, 3.84 at 96, instead of using the fixed kButtonFaceY.
  return pressable(icon(std::move(name), tonedPicture("round", tone), side))
      .add(icon("Icon", picture, side * kIconShare).at(0, side * 0.04f));
}

Node closeButton(std::string name) {
  // The offset counts from the parent's top right corner: 26 to the left and 22 down.
  return roundButton(std::move(name), Tone::Pink, "ui/close", 92).anchor(1, 1).at(-26, -22);
}

}  // namespace ui
