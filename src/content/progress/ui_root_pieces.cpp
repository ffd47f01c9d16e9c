/*
 * Builds the overlays of a running level: a task tip, a settings button and the drawer that
 * belongs to it. One AnimationManager on "MenuSettings" serves the whole drawer; the buttons look
 * it up when clicked and hand themselves to it, so their actions capture nothing. The drawer's
 * clip waits for a request, and its end is reported back to the manager. Node names tie the
 * buttons, the clip's tracks and the handlers together.
 */
#include "content/progress/ui_root_pieces.h"

#include "content/ui/kit.h"
#include "engine/animation/clip_player.h"
#include "progress/menu_animator.h"
#include "progress/task_tip.h"

using ui::Tone;

namespace {

constexpr Vec2 kSettingsPlace{286, 44};  // from the middle of the screen's lower edge
constexpr float kDrawerPitch = 112;
constexpr float kDrawerSeconds = 0.3f;

using DrawerAction = void (*)(AnimationManager& drawer, Object& button);

// The manager is searched for at the click and not at build time, because the drawer does not
// exist yet while its buttons are being made. "UIManage/MenuSettings" must therefore be in the
// scene whenever such a button can be pressed.
Node withAction(Node button, DrawerAction action) {
  return button.adjust<Button>([action](Button& self) {
    self.clicked.connect(
        [action, &self] { action(*findObject<AnimationManager>("UIManage/MenuSettings"), self.object()); });
  });
}

void toggleDrawer(AnimationManager& drawer, Object&) { drawer.ShowSettings(drawer.object()); }

Node cornerButton(std::string name, Tone tone, std::string_view picture, DrawerAction action) {
  return withAction(ui::squareButton(std::move(name), tone, picture, 92), action).anchor(0.5f, 0).at(kSettingsPlace);
}

// The "Off" mark starts inactive, and the sound and music actions find it by that name.
Node switchButton(std::string name, std::string_view picture, DrawerAction action) {
  return cornerButton(std::move(name), Tone::Blue, picture, action)
      .add(ui::icon("Off", "ui/off_mark", 76).at(0, 6).inactive());
}

// The buttons rise out of the settings button, each with its name beside it.
Node drawer() {
  const std::vector<std::pair<Node, const char*>> entries{
      {switchButton(
           "SoundOff", "ui/sound", [](AnimationManager& menu, Object& button) { menu.SoundOff(button.at("Off")); }),
          "Sound"},
      {switchButton(
           "MusicOff", "ui/music", [](AnimationManager& menu, Object& button) { menu.MusicOff(button.at("Off")); }),
          "Music"},
      {cornerButton("Info", Tone::Blue, "ui/info", [](AnimationManager& menu, Object&) { menu.Info(); }), "Help"},
      {cornerButton("Quit", Tone::Pink, "ui/home", [](AnimationManager& menu, Object&) { menu.Quit(); }), "Quit"}};

  Node menu = ui::fullScreen("MenuSettings").at(-5000, -5000);
  menu.add(withAction(sheet("Dim", kBlack.withAlpha(0.6f)).stretch().with<Button>(), toggleDrawer));
  Clip opening = Clip("showSettings", kDrawerSeconds).alpha("", {{0, 0}, {kDrawerSeconds / 2, 1}});
  float y = kSettingsPlace.y;
  for (auto [button, title] : entries) {
    // The pitch is added before use, so the first entry already clears the settings button: from
    // 44 the four entries come to rest at 156, 268, 380 and 492. The track is keyed by the
    // button's name, so the names must differ from each other.
    y += kDrawerPitch;
    opening.y(button.name(), {{0, kSettingsPlace.y}, {kDrawerSeconds, y, Ease::OutBack}});
    menu.add(button.add(ui::label("Text", title, ui::rightAligned(ui::outlined(34)), 200).at(-166, 6)));
  }
  // Shares its place with the settings button, so the press that closes the drawer lands where the
  // opening one did.
  menu.add(cornerButton("Resume", Tone::Go, "ui/play", toggleDrawer));

  return animated(std::move(menu), {opening}, Playback::OnRequest)
      .with<AnimationManager>([](AnimationManager& actions) {
        actions.PlayOnEnable = false;
        // The completed clip's name is ignored: settingAniFunc runs after whichever clip of this
        // player ends.
        actions.object().get<ClipPlayer>()->completed.connect(
            actions, [&actions](const std::string&) { actions.settingAniFunc(); });
      });
}

Node taskTip() {
  // clang-format off
  return ui::card("GameTaskTip", {600, 190}).at(700, 380).add(
      ui::inset("Well", {140, 140}).at(-208, 5),
      image("ShowImage", "progress/level_flag").at(-208, 5).add(node("chi")),
      ui::label("PanelTitle", "", ui::leftAligned(ui::caption(ui::ink(38))), 390).at(76, 54),
      ui::label("Target", "", ui::leftAligned(ui::caption(ui::softInk(28))), 390).at(76, 10),
      ui::bar("Slider", {390, 38}).at(76, -42).add(text("SliderText", "", ui::progress(ui::outlined(26))).at(0, 1)))
      .with<GameTaskTip>([](GameTaskTip& tip) { tip.Level_Sprite = loadPicture("progress/level_flag"); });
  // clang-format on
}

}  // namespace

std::vector<Node> levelOverlays() {
  return {taskTip(), cornerButton("Settings", Tone::Blue, "ui/pause", toggleDrawer).inactive(), drawer()};
}
