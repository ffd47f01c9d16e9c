/*
 * Builds the lucky wheel panel together with its starting prize table. The face and the rim with
 * its pointer are siblings on one axle, so the face can turn while the pointer stays put. Listing
 * order is drawing order: glow and rays at the back, then the stand, the face and the rim. The
 * entrance clip waits for a request.
 */
#include "meta/wheel_panel.h"

#include "content/meta/panels.h"
#include "content/meta/pieces.h"
#include "content/services/pieces.h"
#include "meta/reward_item.h"

namespace meta {
namespace {

constexpr Vec2 kAxle{0, 70};
constexpr Vec2 kSpinPlace{0, -474};
constexpr Vec2 kSpinSize{330, 112};

// The prizes until the server has sent its own. The wheel cannot pay timed items.
WheelTable sectors() {
  using enum BubbleRewardType;
  struct Prize {
    BubbleRewardType item;
    int amount;
    int weight;
  };
  // The weights add up to 100, so each reads as a percentage: 100 gold has a share of 4 in 100.
  constexpr Prize kPrizes[] = {{Gold, 30, 20}, {Energy, 1, 20}, {ColorPaopao, 1, 10}, {Gold, 10, 22}, {AddStep, 1, 10},
      {Energy, 3, 6}, {FirePaopao, 1, 8}, {Gold, 100, 4}};
  constexpr int kHalf = TurnTabelPanel::kSectorDegrees / 2;

  WheelTable table;
  for (const Prize& prize : kPrizes) {
    // Row 0 gets id 1, angle 0 and the span -kHalf to kHalf, so the first sector reaches below
    // zero.
    const int index = int(table.size()), angle = index * TurnTabelPanel::kSectorDegrees;
    table.push_back(
        {index + 1, static_cast<int>(prize.item), prize.amount, prize.weight, angle - kHalf, angle + kHalf, angle});
  }
  return table;
}

Node face() {
  // The item's node sits on the axle and its parts stand off above it, so turning the node by a
  // sector's angle carries icon and text to that sector.
  return image("TurnTable", "meta/wheel_face")
      .at(kAxle)
      .add(node("RewardItem", image("HighLight", "meta/wheel_highlight").at(0, 131).tint(kTransparent),
          ui::icon("Icon", "ui/gift", 96).at(0, 192), ui::label("Text", "", ui::outlined(34), 88).at(0, 122)));
}

Node rim() {
  // The step holds 0 degrees until 0.4 s, then jumps to 22.5 until the 0.8 s loop restarts.
  const Clip chase = Clip("Chase", 0.8f).looping().rotation("", {{0, 0}, {0.4f, 22.5f, Ease::Step}});
  return image("Rim", "meta/wheel_rim")
      .at(kAxle)
      .add(animated(image("Bulbs", "meta/wheel_bulbs"), {chase}), image("Hub", "meta/wheel_hub"),
          image("Pointer", "meta/wheel_pointer").at(0, 288));
}

Node spinButton() {
  Node button = ui::buttonWithIcon("ClickBtn", ui::Tone::Go, "ui/video", "Spin", kSpinSize).at(kSpinPlace);
  button.child("Icon").named("Image");
  button.child("Text").adjust<Text>([](Text& title) { title.style.outlineColor = ui::kInk; });
  return button;
}

Clip rollIn() {
  const Curve grow{{0, 0.5f}, {0.4f, 1, Ease::OutBack}};
  return Clip("Enter", 0.4f).scale("TurnTable", grow).scale("Rim", grow).scale("Heading", grow);
}

}  // namespace

Node wheelPanel() {
  // The video guard repeats the spin button's size and place and comes after it, so it covers the
  // button exactly; move them together.
  const Node panel = ui::modal("TurnTablePanel", image("Halo", "fx/glow", {1200, 1200}).at(kAxle).tint(rgb(0x8a4fe0)),
      prizeRays(1100).at(kAxle),
      image("Stand", "meta/wheel_stand")
          .at(0, -285)
          .add(text("Text", "Try your luck!", ui::outlined(32, ui::Tone::Honey)).at(0, -63)),
      face(), rim(), node("Heading", ui::ribbon("Title", "Lucky Wheel")).at(0, 500),
      plaque("CountDownTime", "Text", "", {250, 72}).at(0, -346).inactive(), spinButton(),
      videoGuard(kSpinSize).at(kSpinPlace), ui::roundButton("CloseBtn", ui::Tone::Pink, "ui/close", 88).at(296, 400));
  return animated(panel, {rollIn()}, Playback::OnRequest).with<TurnTabelPanel>([](TurnTabelPanel& wheel) {
    wheel.mTurnTabelData = sectors();
  });
}

}  // namespace meta
