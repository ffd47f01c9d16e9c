/*
 * Builds a settings button with a drawer that unfolds away from its corner, upwards from the
 * bottom left or downwards from the top right. The direction, 1 or -1, sets the sign of the
 * entries' travel, the tray's pivot and the button's inset.
 */
#include "content/shell/pieces.h"
#include "content/ui/kit.h"
#include "engine/animation/clip.h"

namespace {

constexpr float kButtonSide = 92;
constexpr float kPitch = 100;
constexpr float kUnfoldSeconds = 0.3f;
// These must match the node names in buttons(). Their order is the order of distance from the open
// button: 100, 200, 300 and 400.
constexpr std::array kEntries{"MusicOff", "SoundOff", "Info", "Quit"};

Node offMark() { return ui::icon("Off", "ui/off_mark", kButtonSide - 8).at(0, 3).inactive(); }

Node musicButton() { return ui::roundButton("MusicOff", ui::Tone::Blue, "ui/music", kButtonSide).add(offMark()); }

// Its loudspeaker shows in both states, so "On" needs no picture.
Node soundButton() {
  return ui::roundButton("SoundOff", ui::Tone::Blue, "ui/sound", kButtonSide).add(node("On"), offMark());
}

Clip unfolding(float direction) {
  Clip clip("NewSetting", kUnfoldSeconds);
  // The empty path is the animated column itself. It reaches full size within 0.06 s, so the rest
  // of the unfolding is visible.
  clip.scale("", {{0, 0}, {0.06f, 1}}).scaleY("Tray", {{0, 0.2f}, {kUnfoldSeconds, 1, Ease::OutBack}});
  float distance = 0;
  for (const char* entry : kEntries) {
    distance += kPitch;
    clip.y(entry, {{0, 0}, {kUnfoldSeconds, direction * distance, Ease::OutBack}});
  }
  return clip;
}

Node buttons(float direction) {
  // Four entries make the tray 464 long. The last button ends at 400 + 46 = 446, which leaves a
  // margin of 18.
  constexpr Vec2 kTraySize{112, kPitch * kEntries.size() + 64};
  Node column = node("Btns", ui::card("Tray", kTraySize).takesInput().pivot(0.5f, direction > 0 ? 0 : 1), musicButton(),
      soundButton(), ui::roundButton("Info", ui::Tone::Blue, "ui/info", kButtonSide),
      ui::roundButton("Quit", ui::Tone::Pink, "ui/quit", kButtonSide));
  // Scale 0 hides the column until the clip is requested.
  return animated(column.scale(0), {unfolding(direction)}, Playback::OnRequest);
}

}  // namespace

std::vector<Node> settingsDrawer(Corner corner) {
  const bool top = corner == Corner::TopRight;
  // Also turns the inset around: (66, 62) at the bottom left becomes (-66, -62) at the top right.
  const float inward = top ? -1 : 1;
  return {sheet("SettingBg", kBlack.withAlpha(0.55f)).stretch(),
      node("Setting", buttons(inward), ui::roundButton("OpenBtn", ui::Tone::Honey, "ui/settings", 104))
          .anchor(top, top)
          .at(Vec2{66, 62} * inward)};
}
