/*
 * Builds the dialogs that interrupt or introduce a level: continue, quit, free booster and help,
 * together with the five-moves effect. Small helpers make the repeated buttons, cards and lines,
 * and each builder then lays out a frame in pixels around its centre. The first three are modals
 * that carry their own panel component, while the help card is a plain backdrop that starts
 * inactive. Node names matter as much as layout here, which is why some children are renamed after
 * they are built.
 */
#include "content/progress/pieces.h"
#include "content/services/pieces.h"
#include "engine/render/particles.h"
#include "progress/booster_retry_panel.h"
#include "progress/continue_panel.h"
#include "progress/quit_panel.h"

using ui::Tone;

namespace {

// The icon is made under the name "Icon" and then renamed in place, because the two offers need
// different names for it.
Node offerButton(std::string name, Tone tone, std::string iconName, std::string_view picture, std::string title) {
  Node button = ui::buttonWithIcon(std::move(name), tone, picture, std::move(title), {260, 120});
  button.child("Icon").named(std::move(iconName));
  return button;
}

Node boosterOption(std::string name, std::string_view picture, std::string title) {
  // The glow is 10 larger than the card both ways, 184 by 230, so it shows as a rim of 5 on each
  // side.
  constexpr Vec2 kSize{174, 220};
  return ui::pressable(ui::card(std::move(name), kSize))
      .add(ui::icon("Picture", picture, 132).at(0, 30),
          ui::label("Text", std::move(title), ui::ink(28), 146).at(0, -62), ui::cardGlow("changeIcon", kSize + 10.0f));
}

Node helpLine(std::string name, std::string_view picture, std::string advice) {
  // The text box is 440 wide around x 44, so it starts at -176. The icon ends at -192, which
  // leaves a gap of 16.
  return node(std::move(name), ui::icon("Icon", picture, 68).at(-226, 0),
      text("Text", std::move(advice), ui::leftAligned(ui::paragraph(28))).size(440, 76).at(44, 0));
}

}  // namespace

// The name is a parameter because the effect is used twice, in the continue panel and on the
// five-moves booster button.
Node fiveMovesEffect(std::string name) {
  // The trail loops and does not end with the clip; the node has to be deactivated to stop it. At
  // 45 a second and lifetimes of 0.35 to 0.7, some 16 to 32 sparks are alive at once.
  const Emission trail{.picture = "fx/spark",
      .rate = 45,
      .loop = true,
      .lifetime = {0.35f, 0.7f},
      .size = {20, 44},
      .endScale = 0.2f,
      .speed = {20, 90},
      .radius = 36,
      .spin = {-120, 120},
      .colors = {kWhite, rgb(0x9be4ff), ui::kGold},
      .trail = true};
  const Emission flash{
      .picture = "fx/ring", .burst = 1, .lifetime = 0.6f, .size = 280, .startScale = 0.2f, .fadeOut = 0.8f};
  // The bubble ends at scale 0 exactly when the clip does, so switching the effect off afterwards
  // causes no visible jump.
  const Clip appear = Clip("appear", 2.3f)
                          .scale("Bubble", {{0, 0.4f}, {0.35f, 1.15f, Ease::OutBack}, {1.3f, 0.8f}, {1.6f, 1.05f},
                                               {2.0f, 0.9f}, {2.3f, 0, Ease::InBack}});
  // clang-format off
  return animated(node(std::move(name),
      node("Vfx_AddFive_effect", particles("Trail", trail)),
      particles("main_ui_tager_light 1", flash),
      ui::starBurst("000 (7)", 120),
      ui::icon("Bubble", "ui/booster_moves", 110)), {appear})
      .inactive();
  // clang-format on
}

Node continuePanel() {
  // Shared by the watch button and the video guard, which also have the same size, so the guard
  // covers the button exactly. Move or resize them together.
  constexpr Vec2 kWatchPlace{-138, -244};
  // clang-format off
  return ui::modal("ContinuePanel", ui::frame("Panel", {640, 740},
      ui::ribbon("Title", "Out of moves!"),
      ui::rays("Rays", 480, rgb(0xffb52e, 0.8f)).at(84, 92),
      ui::icon("Bear", "bear/sad", 260).at(-168, 74),
      ui::breathing(ui::icon("Prize", "ui/booster_moves", 250).at(84, 92)),
      ui::twinkles("Twinkles", {280, 260}).at(84, 92),
      ui::inset("Offer", {536, 88}).at(0, -118).add(ui::label("Text", "Play on with 5 more moves?", ui::ink(34), 490)),
      offerButton("btn_watch", Tone::Blue, "Image", "ui/video", "Free").at(kWatchPlace),
      videoGuard({260, 120}).at(kWatchPlace),
      offerButton("btn_buyBubble", Tone::Go, "Image (1)", "ui/coin", std::to_string(ContinuePanel::kPrice)).at(138, -244),
      ui::closeButton(),
      fiveMovesEffect("Vfx_AddFive_UI")).at(0, 20))
      .with<ContinuePanel>();
  // clang-format on
}

// "Play on" is the wider button, 280 against 230. The two span -261 to -31 and -20 to 260, so
// there is little room for longer labels.
Node quitPanel() {
  // clang-format off
  return ui::modal("GameQuitPanel", ui::frame("Panel", {620, 640},
      ui::ribbon("Title", "Quit level?"),
      ui::icon("Bear", "bear/sad", 270).at(-104, 92),
      ui::swaying(ui::icon("Heart", "ui/heart_broken", 180).at(116, 96)),
      ui::label("Warning", "Quitting counts as a loss.", ui::ink(36), 500).at(0, -82),
      ui::button("Btn_Yes", Tone::Pink, "Quit", {230, 120}).at(-146, -192),
      ui::button("Btn_No", Tone::Go, "Play on", {280, 120}).at(120, -192)))
      .with<GameQuitPanel>();
  // clang-format on
}

// The options are 174 wide and stand 190 apart. That leaves 16 between the cards but just 6
// between their glows.
Node boosterRetryPanel() {
  // clang-format off
  return ui::modal("BoosterRetryRewardPanel", ui::frame("bg", {660, 580},
      ui::ribbon("Title", "Free booster!", Tone::Honey),
      ui::label("Advice", "Pick one for this try", ui::ink(36), 520).at(0, 176),
      node("panel",
          boosterOption("Add_Colorball", "ui/booster_rainbow", "Rainbow").at(-190, 0),
          boosterOption("Add_Step", "ui/booster_moves", "5 moves"),
          boosterOption("Add_Fire", "ui/booster_fire", "Fire").at(190, 0)).at(0, 22),
      ui::blankButton("Btn", Tone::Grey).at(0, -168).add(text("Text", "OK", ui::outlined(48)).at(0, ui::kButtonFaceY))))
      .with<BoosterRetryRewardPanel>();
  // clang-format on
}

Node helpCard() {
  Node confirm = ui::button("btn", Tone::Go, "OK").at(0, -334);
  // Renamed while the button is still a local node, before it is handed to the frame below.
  confirm.child("Text").named("Start");
  // clang-format off
  return ui::backdrop("HelpCard").inactive().add(ui::frame("Step1", {640, 900},
      ui::ribbon("Title", "How to play", Tone::Blue),
      image("img_tip", "bubbles/how_to_play").at(0, 204).add(
          text("img_text", "Match 3 to pop", ui::ink(40)).at(0, -260),
          node("img_help",
              helpLine("Aim", "ui/finger", "Hold to aim, let go to shoot."),
              helpLine("Match", "bubbles/icon_green", "Three or more of a colour pop.").at(0, -84),
              helpLine("Swap", "bubbles/icon_violet", "Tap the next bubble to swap.").at(0, -168)).at(0, -218)),
      confirm));
  // clang-format on
}
