/*
 * Puts together the start screen's canvas and the consent panel from kit widgets and small
 * animated pieces. The canvas node carries the tune and the loadingPage component, and the play
 * button below it finds that component through its parents. Bobbing pieces go through floating,
 * which keeps an object's place apart from its motion.
 */
#include "content/shell/pieces.h"
#include "content/shell/sound_bank.h"
#include "content/ui/kit.h"
#include "engine/animation/clip.h"
#include "engine/ui/widgets.h"
#include "shell/button_press.h"
#include "shell/loading_page.h"
#include "shell/policy_panel.h"

namespace {

constexpr int kOverTheUiRoot = 20;

// The cloud starts part of the way across, leaves at the right edge, jumps to the left edge and
// drifts back to its start at the same speed. With startX -220 and 70 seconds, it covers 740 of
// 1040 units in 49.8 seconds and the other 300 in 20.2. startX must lie strictly between -520 and
// 520, or the keys fall out of order.
Node cloud(float y, float scale, float startX, float secondsAcross) {
  constexpr float kEdge = 520;
  const float leaves = secondsAcross * (kEdge - startX) / (2 * kEdge);
  const Curve drift{{0, startX}, {leaves, kEdge, Ease::Linear}, {leaves + 0.001f, -kEdge, Ease::Step},
      {secondsAcross, startX, Ease::Linear}};
  return animated(image("Cloud", "map/cloud").at(startX, y).scale(scale).tint(kWhite.withAlpha(0.85f)),
      {Clip("drift", secondsAcross).looping().x("", drift)});
}

Node bubble(std::string_view color, Vec2 place, float side, float seconds) {
  return floating(ui::icon("Bubble", fmt::format("bubbles/icon_{}", color), side), place, 14, seconds);
}

Node landscape() {
  return node("Landscape", image("Meadow", "start/meadow"), cloud(560, 1, -220, 70), cloud(110, 0.8f, 210, 90),
      cloud(20, 0.55f, -240, 120), bubble("red", {-268, 96}, 92, 3.1f), bubble("green", {-176, 40}, 66, 2.6f),
      bubble("violet", {278, 56}, 84, 3.5f), bubble("yellow", {190, 104}, 62, 2.9f),
      floating(image("Bee", "map/bee").scale(0.7f), {286, -236}, 9, 1.3f));
}

Node logo() { return floating(image("Logo", "start/logo").add(ui::twinkles("Twinkles", {560, 320})), {0, 378}, 8, 4); }

Node playButton() {
  return ui::buttonWithIcon("btn_play", ui::Tone::Go, "ui/play", "Play", {400, 140})
      .adjust<Ani_button_Click>([](Ani_button_Click& press) { press.IsShowTipClickAnimation = true; })
      .adjust<Button>([](Button& button) {
        // The page is looked up once, when this setup runs, and not at each click. The button must
        // by then be below the object that has loadingPage.
        button.clicked.connect([page = button.object().getInParents<loadingPage>()] { page->clickPlay(); });
      });
}

Node startScreen() {
  return ui::fullScreen("startScreen")
      .add(sheet("Shield").stretch(), landscape(), logo(),
          ui::breathing(image("Bear", "bear/baking").pivot(0.5f, 0).at(20, -350), 0.02f), playButton().at(0, -424),
          ui::buttonWithIcon("btn_loginFB", ui::Tone::Blue, "ui/social", "Connect", {310, 96}).at(0, -556));
}

}  // namespace

// The outer node holds the place and the inner one bobs around zero, so the clip never touches the
// place. A height of 14 over 3.1 seconds goes from -14 up to 14 at 1.55 seconds and back, which
// closes the loop without a jump.
Node floating(Node target, Vec2 place, float height, float seconds) {
  const Clip bob = Clip("float", seconds).looping().y("", {{0, -height}, {seconds / 2, height}, {seconds, -height}});
  // Read before target is moved from; the outer node takes the same name.
  const std::string name = target.name();
  return node(name, animated(std::move(target), {bob})).at(place);
}

// It has no camera, so that its cover can stay over the map while that appears.
Node startScreenCanvas() {
  return withTune(canvas("Canvas_load", "", kOverTheUiRoot), AudioEnum::LoginBGM)
      .with<loadingPage>()
      .add(startScreenCover(), startScreen(), settingsDrawer(Corner::BottomLeft));
}

Node consentPanel() {
  TextStyle notice = ui::ink(31);
  notice.typeface = Typeface::ExtraBold;
  notice.lineSpacing = 1.5f;
  // Two links of this width at x -142 and 142 leave a gap of 8 and together span 560, the width of
  // the inset above them.
  constexpr Vec2 kLinkSize{276, 88};
  return ui::fullScreen("PolicyPanel")
      .add(ui::backdrop().tint(kBlack.withAlpha(0.55f)),
          ui::frame("Panel", {660, 740}, ui::ribbon("Title", "Welcome!"),
              ui::icon("Bear", "bear/portrait", 150).at(0, 220),
              ui::inset("Image", {560, 220}).at(0, 30).add(text("Text", "", notice).stretch(14)),
              ui::button("Btn1", ui::Tone::Blue, "Terms", kLinkSize).at(-142, -138),
              ui::button("Btn2", ui::Tone::Blue, "Privacy", kLinkSize).at(142, -138),
              ui::button("BtnAccept", ui::Tone::Go, "Accept", {360, 112}).at(0, -250)))
      .with<PolicyPanel>();
}
