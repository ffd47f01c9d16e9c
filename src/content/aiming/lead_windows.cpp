#include "aiming/lead_panel.h"
#include "common/layers.h"
#include "content/aiming/pieces.h"
#include "content/play/launcher_places.h"
#include "content/ui/kit.h"
#include "engine/build/pieces.h"
#include "engine/physics/physics.h"
#include "engine/ui/widgets.h"

using ui::Tone;

namespace {

// The first window's own sheet is set to 0.7 when it opens; its first step adds this, so that together they dim as
// deeply as every other lesson and panel: 1 - (1 - 0.7) * (1 - 0.5) = 0.85.
constexpr Color kFirstStepShade{0, 0, 0, 0.5f};

// Design pixels of a point in the world, for a window laid over the level.
constexpr Vec2 onScreen(Vec2 world) { return world * kPixelsPerUnit; }

constexpr Vec2 kLauncher = onScreen(kLauncherSlot);
constexpr Vec2 kNext = onScreen(kNextSlot);
// The green group of the first level, right above the launcher; the lesson moves the ring onto it on every screen.
constexpr Vec2 kFirstTarget = onScreen({-0.165f, 1.82f});
// The wall-bounce lesson: the shot meets the left wall there and goes on to the yellow group.
constexpr Vec2 kWallPoint{-332, 78};
constexpr Vec2 kBounceTarget = onScreen({-1.845f, 2.4f});
constexpr int kDotsToWall = 17;  // "point (0)" .. "point (16)", the last one on the wall
constexpr int kDotsToTarget = 9;
// The middle of the wheel, on the level of the wheel lesson.
constexpr Vec2 kWheelCentre{-15, 300};
// The booster buttons along the bottom edge; the lesson puts its "Shade" over the one it teaches.
constexpr Vec2 kRainbowButton{-210, -640 + 44};

// A finger that taps a point over and over, its tip on that point.
Node tappingFinger(std::string name, Vec2 tip) {
  const Clip tap = Clip("tap", 1.2f).looping().scale("", {{0, 1}, {0.3f, 0.82f}, {0.45f, 0.82f}, {0.7f, 1}, {1.2f, 1}});
  return animated(node(std::move(name), image("Hand", "ui/finger")), {tap}).at(tip);
}

Node pulsingRing(std::string name, float diameter) {
  const Clip pulse = Clip("pulse", 1.2f)
                         .looping()
                         .scale("", {{0, 0.85f}, {0.6f, 1.1f}, {1.2f, 0.85f}})
                         .alpha("", {{0, 1}, {0.6f, 0.55f}, {1.2f, 1}});
  return animated(image(std::move(name), "lead/ring", {diameter, diameter}), {pulse});
}

Node okButton(std::string name, std::string title) {
  return ui::button(std::move(name), Tone::Go, std::move(title), {260, 112});
}

// Dots evenly between two points, neither end included.
std::vector<Node> dotsAlong(Vec2 from, Vec2 to, int count, int firstNumber = 0) {
  std::vector<Node> dots;
  for (int index = 0; index < count; ++index) {
    const float share = float(index + 1) / float(count + 1);
    dots.push_back(node(fmt::format("point ({})", firstNumber + index), image("Image", "aim/dot", {22, 22}))
                       .at(from + (to - from) * share));
  }
  return dots;
}

}  // namespace

// clang-format off
// Shooting: the bear explains, then a finger shows the tap; any press on the field fires.
Node firstShotWindow() {
  return sheet("LevelLead_1").stretch().add(
      node("Step1",
          ui::backdrop("Shade").tint(kFirstStepShade),
          ui::speech("People", "Match three bubbles of a colour to pop them!").at(0, 120),
          okButton("btn", "Got it").at(0, -40)).stretch().inactive(),
      animated(sheet("Step2").stretch().with<Button>().add(
          pulsingRing("Ring", 150).at(kFirstTarget),
          node("Finger", image("Hand", "ui/finger")).at(kFirstTarget),
          ui::pill("Tip", {520, 80}).at(0, -60).add(ui::label("Text", "Tap where you want to shoot", ui::ink(32), 480))),
          {firstShotGlide(kLauncher, kFirstTarget)}).inactive());
}

// Swapping: a finger on the waiting bubble.
Node swapWindow() {
  return sheet("Lead2", ui::kDim).stretch().add(
      ui::speech("People", "Tap the waiting bubble to swap it with the one in the launcher.").at(0, 80),
      node("Step",
          pulsingRing("Ring", 140).at(kNext),
          node("Point", sheet("Image").size(150, 150)).at(kNext),
          tappingFinger("Finger", kNext + Vec2{6, -8})));
}

// The bounce: the path to the wall and on to the yellow group; the player presses its point on the wall.
Node wallBounceWindow() {
  Node toWall = node("Point2");
  for (Node& dot : dotsAlong(kLauncher, kWallPoint, kDotsToWall - 1)) toWall.add(std::move(dot));
  toWall.add(node("point (16)", pulsingRing("Image", 120).takesInput(), tappingFinger("Finger", {8, -10})).at(kWallPoint));
  Node onward = node("Point1");
  for (Node& dot : dotsAlong(kWallPoint, kBounceTarget, kDotsToTarget)) onward.add(std::move(dot));
  return sheet("Lead3Windows", ui::kDim).stretch().add(
      node("Line", std::move(onward), std::move(toWall)),
      pulsingRing("Target", 150).at(kBounceTarget),
      // Right of the path on every screen height, and below the field.
      ui::speech("People", "Bounce off the wall to reach the yellow bubbles!", {300, 230}).at(132, 0));
}

// The tip card: the goal of the level in one picture and a line. The level of the cakes swaps both pictures.
Node tipCardWindow() {
  return ui::backdrop("Lead4Window").add(ui::frame("Step1", {620, 760},
      ui::ribbon("Title", "New goal!", Tone::Blue),
      image("img_tip", "bubbles/goal_clear", {420, 300}).at(0, 90).add(
          text("img_text", "Pop them all", ui::ink(40)).at(0, -210),
          image("Text", "lead/caption_clear").at(0, -220).inactive()),
      okButton("btn", "Play").at(0, -270)));
}

// The wheel: what turns it and what wins.
Node wheelWindow() {
  return sheet("Lead7Windows", ui::kDim).stretch().add(
      ui::speech("People", "The wheel turns when you hit it. Clear a way to the cake in the middle!", {480, 190}).at(0, -60),
      pulsingRing("Centre", 150).at(kWheelCentre),
      ui::pill("Tip", {360, 80}).at(0, -220).add(ui::label("Text", "Tap to play", ui::ink(32), 320)));
}

// A booster lesson: a card that names it, then the pointer on its button.
Node boosterWindow() {
  return sheet("Lead8Windows", ui::kDim).stretch().add(
      node("Step",
          ui::frame("Frame", {600, 600}, ui::ribbon("Title", "New booster!", Tone::Honey)),
          node("prop_bg", ui::rays("Rays", 300), image("ball", "ui/booster_rainbow", {170, 170})).at(0, 110),
          text("Text", "", ui::caption(ui::ink(44))).at(0, -50),
          text("Text (1)", "", ui::caption(ui::paragraph(30))).size(500, 80).at(0, -115),
          okButton("btn", "Try it").at(0, -215)).inactive(),
      node("Step2",
          node("Shade",
              pulsingRing("Ring", 150),
              sheet("ClickArea").size(140, 140),
              // From above, since the button sits on the bottom edge.
              tappingFinger("Finger", {0, 44}).rotation(180),
              ui::pill("Tip", {240, 80}).at(0, 250).add(ui::label("Text", "Tap it!", ui::ink(34), 200)))
              .at(kRainbowButton)).inactive());
}

// The panel itself takes no room: its windows do. The older walkthrough's parts wait hidden.
Node leadPanel() {
  return ui::fullScreen("LeadPanel").add(
      sheet("BG", rgb(0x000000, 0.7f)).stretch().inactive(),
      image("OtherBG", "lead/ring", {200, 200}).inactive(),
      ui::speech("People", "").inactive(),
      okButton("ContinueBtn", "Next").at(0, -300).inactive(),
      image("Finger", "ui/finger").inactive())
      .with<LeadPanel>([](LeadPanel& panel) {
        constexpr std::string_view kWindows = "UIPanel/PanelRes/LeadPanelRes/";
        panel.LevelLead_1 = fmt::format("{}LevelLead_1", kWindows);
        panel.Lead2 = fmt::format("{}Lead2", kWindows);
        panel.Lead3Windows = fmt::format("{}Lead3Windows", kWindows);
        panel.Lead4Window = fmt::format("{}Lead4Window", kWindows);
        panel.Lead7Windows = fmt::format("{}Lead7Windows", kWindows);
        panel.Lead8Windows = fmt::format("{}Lead8Windows", kWindows);
        panel.PropSprite = {loadPicture("ui/booster_rainbow"), loadPicture("ui/booster_moves"), loadPicture("ui/booster_fire")};
        panel.FrameTipSprite_10 = loadPicture("bubbles/goal_collect");
        panel.FrameTipSprte_10_Text = loadPicture("lead/caption_cakes");
        for (const char* element : {"bubbles/icon_stone", "bubbles/icon_soap", "bubbles/icon_bomb", "bubbles/icon_lightning",
                 "bubbles/icon_cloud", "bubbles/icon_ice"}) {
          panel.ElementSprite.push_back(loadPicture(element));
        }
      });
}
// clang-format on

// Only the tutorial camera sees its layer, so a press on the lesson's point finds it before the field.
Node wallBounceSpot() {
  constexpr float kReach = 0.75f;
  return node("Lead3Click").layer(layer::kTutorial).inactive().with<CircleCollider>([](CircleCollider& spot) {
    spot.radius(kReach);
    spot.trigger(true);
  });
}
