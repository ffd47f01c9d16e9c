/*
 * Builds the dimmed backdrop, full-screen root, title ribbon and tiles of a panel as named nodes,
 * which the caller then places and fills with children.
 */
#include "content/ui/frames.h"

#include "engine/ui/canvas.h"

namespace ui {
namespace {

constexpr float kRibbonHeight = 136;
// Taken off the ribbon's width to size the title: a ribbon 520 wide leaves 360, and a longer title
// shrinks to that.
constexpr float kRibbonTails = 160;

}  // namespace

Node backdrop(std::string name) { return sheet(std::move(name), kDim).stretch(); }

// The Group gives the whole tree one opacity, which a tween can fade.
Node fullScreen(std::string name) { return node(std::move(name)).stretch().with<Group>(); }

Node ribbon(std::string name, std::string title, Tone tone, float width) {
  return image(std::move(name), tonedPicture("ribbon", tone), {width, kRibbonHeight})
      .anchor(0.5f, 1)
      .at(0, -14)
      .add(label("Text", std::move(title), caption(outlined(54, tone)), width - kRibbonTails).at(0, 17));
}

Node card(std::string name, Vec2 size) { return image(std::move(name), "ui/card", size); }

Node cardGlow(std::string name, Vec2 size) { return image(std::move(name), "ui/card_glow", size); }

Node inset(std::string name, Vec2 size) { return image(std::move(name), "ui/inset", size); }

Node darkInset(std::string name, Vec2 size) { return image(std::move(name), "ui/inset_dark", size); }

Node pill(std::string name, Vec2 size) { return image(std::move(name), "ui/pill", size); }

}  // namespace ui
