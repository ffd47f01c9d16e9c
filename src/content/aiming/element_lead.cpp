#include "aiming/element_tutorials.h"
#include "content/aiming/pieces.h"
#include "content/ui/kit.h"
#include "engine/build/pieces.h"

namespace {

constexpr float kIconSide = 64;
// Where the icon stands unless a level moves it: over the middle of the row above the lowest, once the field has
// settled with an even lowest row.
constexpr Vec2 kIconPlace{15.5f, 139.3f};
constexpr Vec2 kPeoplePlace{0, -160};
// The arrow's tip, just below a bubble of the field, and how far it draws back while it nudges.
constexpr float kArrowTip = -38;
constexpr float kArrowNudge = 16;

// The bear and what it says, popping up a moment after the screen dims.
Node people() {
  const Clip arrive = Clip("arrive", 0.55f)
                          .scale("", {{0, 0}, {0.15f, 0}, {0.55f, 1, Ease::OutBack}})
                          .rotation("Bear", {{0.15f, -14}, {0.55f, 0, Ease::OutBack}});
  return animated(ui::speech("People", ""), {arrive});
}

// Rings the bubble spoken of; the arrow below it stays clear until it starts to nudge.
Node elementBall() {
  const Clip nudge = Clip("Arrow_animation", 0.9f)
                         .looping()
                         .alpha("", {{0, 1}})
                         .y("", {{0, kArrowTip}, {0.45f, kArrowTip - kArrowNudge, Ease::InOutSine},
                                    {0.9f, kArrowTip, Ease::InOutSine}});
  // clang-format off
  return image("ElementBall", "bubbles/ball_stone", Vec2{kIconSide}).at(kIconPlace).add(
      ui::breathing(ui::icon("Halo", "aim/lead_ring", 88), 0.08f),
      animated(image("guide", "aim/lead_arrow").at(0, kArrowTip).tint(kTransparent), {nudge}, Playback::OnRequest));
  // clang-format on
}

}  // namespace

// The whole screen is dimmed and takes the tap that ends the tutorial. It fades in, all that it holds with it.
Node elementLeadOverlay() {
  const Clip dim = Clip("dim", 0.3f).alpha("", {{0, 0}, {0.3f, 1}});
  return animated(
      sheet("AddElementLead", ui::kDim).stretch().with<Group>().add(people().at(kPeoplePlace), elementBall()), {dim});
}
