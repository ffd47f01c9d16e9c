/*
 * Makes the building blocks that the reward and shop panels share: backdrops, clips, amounts,
 * buttons and the reward pop-up. Callers go on to place, rename or extend what they get. Clips and
 * nodes meet through child names such as Icon and Tip, so a name changed here has to be followed
 * into the callers' trees and paths.
 */
#include "content/meta/pieces.h"

#include "meta/purchase_button.h"
#include "meta/reward_popup.h"
#include "shell/base_panel.h"

namespace meta {

Node dimmedScreen(std::string name) { return sheet(std::move(name), BasePanel::mColor).stretch().with<Group>(); }

// The Group is part of the result, and rewardPopUp relies on that when it adjusts the opacity.
Node prizeScreen(std::string name) {
  return sheet(std::move(name), rgb(0x1f1a52))
      .stretch()
      .with<Group>()
      .add(image("Halo", "fx/glow", {1300, 1300}).tint(rgb(0x8a4fe0, 0.8f)), ui::confetti("Confetti"));
}

Node prizeRays(float diameter) { return ui::rays("Rays", diameter, rgb(0xffeeb0, 0.45f)); }

Clip entrance(std::string name, const std::string& body) {
  // The body is fully opaque after 0.15 s, while it goes on growing until 0.4 s.
  return Clip(std::move(name), 0.4f)
      .scale(body, {{0, 0.6f}, {0.4f, 1, Ease::OutBack}})
      .alpha(body, {{0, 0}, {0.15f, 1}});
}

std::vector<Clip> beckoning() {
  // Rest undoes what TipAni changes, so playing it after the loop leaves a straight icon and no
  // dot. TipAni moves the icon for 0.7 s of its 1.8 s; the rest is a pause before the next round.
  return {Clip("Rest", 0.1f).rotation("Icon", {{0, 0}}).scale("Icon", {{0, 1}}).active("Tip", {{0, 0}}),
      Clip("TipAni", 1.8f)
          .looping()
          .rotation("Icon", {{0, 0}, {0.1f, 10}, {0.25f, -10}, {0.4f, 8}, {0.55f, -5}, {0.7f, 0}})
          .scale("Icon", {{0, 1}, {0.2f, 1.14f}, {0.7f, 1}})
          .active("Tip", {{0, 1}})};
}

Node plaque(std::string name, std::string textName, std::string title, Vec2 size) {
  // The text follows the plaque: 210 by 92 gives letters of about 48 and a label 174 wide.
  return image(std::move(name), "meta/plaque", size)
      .add(ui::label(std::move(textName), std::move(title), ui::outlined(size.y * 0.52f), size.x - 36));
}

Node prize(std::string name, std::string_view picture, std::string amount, float side) {
  // Amounts do not shrink below 26: a side of 60 would give 18 and takes 26 instead, while 136
  // gives 40.8.
  const TextStyle style = ui::outlined(std::max(side * 0.3f, 26.0f));
  return ui::icon(std::move(name), picture, side).add(text("Text", std::move(amount), style).at(0, -side * 0.56f));
}

Node sparkTrail(bool emitting) {
  // With emitting false the sparks do not start by themselves.
  return node("Trailing particle", particles("Sparks", {.picture = "fx/spark",
                                                           .rate = 26,
                                                           .loop = true,
                                                           .autoplay = emitting,
                                                           .lifetime = {0.4f, 0.8f},
                                                           .size = {18, 40},
                                                           .endScale = 0.2f,
                                                           .speed = {20, 70},
                                                           .radius = 62,
                                                           .spin = {-120, 120},
                                                           .colors = {kWhite, ui::kGold},
                                                           .trail = true}));
}

Node purchaseButton(std::string name, std::string productId, std::string price, Vec2 size) {
  // The price is just the button's text and the id goes to the component, so the caller must take
  // both from the same pack.
  return ui::button(std::move(name), ui::Tone::Go, std::move(price), size)
      .with<PurchaseButton>([productId](PurchaseButton& button) { button.productId = productId; });
}

Node coinButton(std::string name, Vec2 size) {
  // Measured from the left edge, the icon ends at 73 and the label begins at 75, whatever the
  // width. At 220 the label is 124 wide; the width must stay above 96.
  return ui::blankButton(std::move(name), ui::Tone::Go, size)
      .add(ui::icon("Icon", "ui/coin", 58).at(44 - size.x / 2, ui::kButtonFaceY),
          ui::label("Text", "", ui::outlined(36, ui::Tone::Go), size.x - 96).at(27, ui::kButtonFaceY));
}

Node rewardPopUp() {
  // Inactive and at opacity 0, so activating it is not enough to show it: the Group has to be
  // raised as well.
  return prizeScreen("GetRewardPanlel")
      .inactive()
      .adjust<Group>([](Group& group) { group.opacity = 0; })
      .add(prizeRays(820), image("Glow", "fx/glow", {440, 440}).tint(ui::kGold.withAlpha(0.8f)),
          node("signin_particle", ui::starBurst("Stars", 320), ui::twinkles("Twinkles", {420, 420})),
          ui::icon("RewardImage", "ui/gift", 136),
          ui::label("Amount", "", ui::outlined(64), 360).at(0, -170).inactive(),
          node("Heading", ui::ribbon("Title", "You got it!")).at(0, 330))
      .with<GetRewardAni>();
}

}  // namespace meta
