/*
 * Builds the praise banners, the confetti and the combo badge that answer a run of good shots.
 * Banners and badge start inactive and are driven by their own clips once they run. GameShowCombo
 * gets its banner group and its number styles here, while the badge stands apart as a piece for
 * the UI canvas.
 */
#include "content/specials/effect_parts.h"
#include "content/specials/pieces.h"
#include "specials/combo_display.h"

namespace {

constexpr float kPraiseHeight = -1.2f;  // below the field, clear of the combo number
constexpr float kPraiseSeconds = 1.45f;

// Number styles differ in outline colour alone, so a change of size or thickness here reaches all
// of them.
TextStyle numberFont(std::uint32_t outline) {
  return {.size = 44, .outlineColor = rgb(outline), .outline = 5, .shadow = 2};
}

// clang-format off
// The greater the praise, the more stars.
Node praise(std::string name, std::string_view word, Color light, int stars) {
  // The word pops up to full size by 0.32 seconds, holds, then rises and fades from about 1.1 to
  // 1.45. The event at the end switches the banner off, so it has to be activated again for its
  // next showing.
  const Clip show = Clip("show", kPraiseSeconds)
      .scale("Word", {{0, 0.2f}, {0.32f, 1, Ease::OutBack}, {1.15f, 1.04f}, {kPraiseSeconds, 1.15f}})
      .rotation("Word", {{0, 14}, {0.25f, -4}, {0.5f, 0}})
      .y("Word", {{1.1f, 0}, {kPraiseSeconds, 0.7f, Ease::InQuad}})
      .alpha("Word", {{0, 0}, {0.08f, 1}, {1.15f, 1}, {kPraiseSeconds, 0}})
      .alpha("Glow", {{0, 0}, {0.2f, 0.9f}, {1, 0.7f}, {1.3f, 0}})
      .event(kPraiseSeconds, [](Object& banner) { banner.active(false); });
  // The 0.1 second delay lets the word, opaque from 0.08, come into view before the stars spread
  // out from a strip 4 wide.
  const Emission shower{.picture = "fx/star", .burst = stars, .delay = 0.1f, .lifetime = {0.7f, 1.2f},
      .size = {0.2f, 0.48f}, .endScale = 0.4f, .speed = {3, 7}, .area = {4, 0.4f}, .gravity = {0, -4}, .drag = 2.6f,
      .spin = {-300, 300}, .colors = {light, rgb(0xffcb26), kWhite}};

  // Glow and word start clear, so nothing flashes at full strength before the clip's first keys.
  return animated(node(std::move(name),
      sprite("Glow", "fx/glow").tint(light.withAlpha(0)).scale({7.5f, 3.6f}).order(2, sorting::kUiLayer),
      particles("Stars", shower).order(2, sorting::kUiLayer),
      sprite("Word", word).tint(kTransparent).order(2, sorting::kUiLayer)),
      {show}).inactive();
}

}  // namespace

Node comboDisplay() {
  const Emission confetti{.picture = "fx/confetti", .burst = 16, .lifetime = {0.6f, 0.9f}, .size = {0.14f, 0.22f},
      .speed = {3, 6}, .direction = {20, 160}, .gravity = {0, -9}, .drag = 1.5f, .rotation = {0, 360},
      .spin = {-500, 500}, .colors = {rgb(0xff93b4), rgb(0xffcb26), rgb(0x7fd6ff), rgb(0xa8ef55)}};

  // By star count the praises rank Awsome 16, WellDone 28 and Fantastic 44, which is not the order
  // in which they are added.
  return node("GameShowCombo",
      node("ComboFontShow",
          praise("Awsome", "praise/awesome", rgb(0xd2fb8a), 16),
          praise("Fantastic", "praise/fantastic", rgb(0xffb3cf), 44),
          praise("WellDone", "praise/well_done", rgb(0x9be4ff), 28)).at(0, kPraiseHeight),
      particles("Vfx_Combo_effect", confetti).order(effect::kOverFieldOrder).inactive())
      .with<GameShowCombo>([](GameShowCombo& display) {
        // Found by name among the children, so this string must match the node's name above.
        display.ComboFontShow = display.object().at("ComboFontShow");
        display.MyFont = numberFont(0x7d4220);
        display.AllNumberFont = {numberFont(0x1453b4), numberFont(0x1f7a24), numberFont(0xa3162f),
            numberFont(0x5a23a8), numberFont(0xb86400), numberFont(0x2f9db5)};
      });
}

// The badge drops below the landing place, which the scores of the popped bubbles crowd.
Node comboText() {
  // Shared by the three parts so that the badge moves as one: the burst lands at -80, the number
  // at -90 and the word at -38.
  constexpr float kDrop = -80;
  Clip stamp("stamp", 1);
  for (const char* part : {"Burst", "text", "Word"}) {
    // Each part is scaled alone around its own centre. All are back at 0 by 0.98, just before the
    // clip ends at 1, so the badge leaves nothing on screen even while it is still active.
    stamp.scale(part, {{0, 0}, {0.25f, 1, Ease::OutBack}, {0.8f, 1}, {0.98f, 0, Ease::InBack}});
  }
  stamp.rotation("Burst", {{0, -40}, {1, 20, Ease::OutQuad}});

  return animated(node("ComboText",
      image("Burst", "praise/burst", {150, 132}).at(0, kDrop),
      text("text", "2", {.size = 60, .outlineColor = rgb(0xa3164f), .outline = 6, .shadow = 3}).at(0, kDrop - 10),
      image("Word", "praise/combo").at(0, kDrop + 42)),
      {stamp}).inactive();
}
// clang-format on
