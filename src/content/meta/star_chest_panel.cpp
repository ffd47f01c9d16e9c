/*
 * Builds the panel that shows the star total, the progress towards a gift, the reward and a button
 * to act on it. RewardSystemPanel runs it, the same component as on the map's chest entry, and
 * both trees contain a Slider with a Text.
 */
#include "meta/star_chest_panel.h"

#include "content/meta/panels.h"
#include "content/meta/pieces.h"

namespace meta {
namespace {

Node totalStars() {
  return node(
      "BannerTip", image("Banner", "meta/plaque", {400, 64})
                       .add(text("Text", "Your stars", ui::outlined(28))
                                .at(-62, 0)
                                .add(ui::label("TextRight", "", ui::outlined(30), 140).at(166, 0).tint(ui::kGold)),
                           ui::icon("Star", "ui/star", 80).at(-186, 4)));
}

Node progressBar() {
  // Icon and Tip are the names that the clips of beckoning look for.
  Node gift = node("Gift", ui::icon("Icon", "ui/gift", 100), ui::icon("Tip", "ui/red_dot", 40).at(38, 36).inactive());
  // The label hangs from the end of the fill.
  Node label = ui::label("Text", "", ui::rightAligned(ui::outlined(28)), 110).pivot(1, 0.5f);
  // The handle is the label's parent, so the text travels with it as the bar fills.
  return ui::bar("Slider", {440, 48})
      .add(node("FillArea", node("Image", label)).size(396, 48).at(-22, -3),
          animated(gift, beckoning(), Playback::OnRequest).at(232, 8))
      .adjust<Slider>([](Slider& bar) { bar.handle = bar.object().at("FillArea/Image"); });
}

}  // namespace

Node starChestPanel() {
  // Shared by the two action buttons. Claim starts inactive, and whatever shows one must hide the
  // other.
  constexpr Vec2 kActionPlace{0, -356};
  Node body = ui::frame("Image", {630, 960}, ui::rays("Rays", 430).at(0, 262), ui::ribbon("Title", "Star Chest"),
      ui::breathing(image("Chest", "meta/chest", {274, 240}), 0.03f).at(0, 270),
      ui::twinkles("Twinkles", {360, 220}).at(0, 270), totalStars().at(8, 122), progressBar().at(-30, 20),
      ui::inset("Tray", {530, 226}).at(0, -162).add(text("Text", "Every 20 stars win", ui::softInk(28)).at(0, 80)),
      node("ShowRewardArea", prize("RewardItem", "ui/gift", "", 116).with<Group>()).at(0, -168),
      ui::button("Btn_GetStart", ui::Tone::Blue, "Get stars", {330, 112}).at(kActionPlace),
      ui::button("Btn_Claim", ui::Tone::Go, "Claim", {330, 112}).at(kActionPlace).inactive(),
      ui::closeButton("CloseBtn"));
  // The entrance needs the Group on the body; the one from dimmedScreen covers the whole panel.
  return animated(dimmedScreen("RewardSystemPanel"), {entrance("RewardSystem", "Image")}, Playback::OnRequest)
      .add(body.with<Group>())
      .with<RewardSystemPanel>();
}

}  // namespace meta
