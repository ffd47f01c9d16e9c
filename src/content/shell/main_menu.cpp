/*
 * Builds the menu over the level map: the life and coin counters, the entries down both sides and
 * the settings drawer, as well as the root canvas that carries the level overlays. mainMenu() and
 * uiRoot() build separate trees; neither adds the other.
 */
#include "common/layers.h"
#include "content/meta/menu_entries.h"
#include "content/online/pieces.h"
#include "content/progress/ui_root_pieces.h"
#include "content/shell/map_layout.h"
#include "content/shell/pieces.h"
#include "content/ui/kit.h"
#include "engine/ui/widgets.h"
#include "progress/life_timer.h"
#include "progress/menu_animator.h"
#include "shell/game_root.h"
#include "shell/main_menu_panel.h"

namespace {

// The map's own canvas uses 0 with the same camera and sorting layer, so this value has to stay
// above it.
constexpr int kOverTheMapCanvas = 10;
constexpr Vec2 kCounterSize{284, 96};
constexpr float kCounterTextWidth = 126;
// Both rows are measured down from the screen's top edge, since the entries are anchored there.
constexpr float kFirstEntryY = -196;
constexpr float kSecondEntryY = -350;

// A pill ("area") with a picture at its left end and a plus at its right; the whole of it is one button.
Node counterButton(std::string name, Node area, Node picture) {
  return ui::pressable(sheet(std::move(name)).size(kCounterSize))
      .adjust<Button>([](Button& button) { button.dimsWhenLocked = false; })
      .add(area.at(10, 0), picture.at(-98, 0),
          ui::icon("Plus", "ui/round_go", 62).at(108, 0).add(ui::icon("Icon", "ui/plus", 40).at(0, 2)));
}

Node counterText(std::string name) { return ui::label(std::move(name), "", ui::ink(34), kCounterTextWidth).at(3, 3); }

Node counterPill() { return ui::pill("area", {250, 72}); }

Node lives() {
  // The limited and the unlimited look share the same places, and the unlimited parts start
  // inactive. There are two nodes called "Text", one in the pill and one on the heart, so a lookup
  // needs the parent's name as well.
  return counterButton("LifeArea",
      counterPill().add(counterText("txt_unlimited").inactive(), counterText("Text").with<LIFESAddCounter>()),
      ui::icon("heart", "ui/heart", 102)
          .add(ui::label("Text", "", ui::outlined(28, ui::Tone::Pink), 74).at(0, 6),
              ui::icon("unlimited", "ui/infinity", 56).at(0, 5).inactive()));
}

Node coins() {
  return counterButton("CoinArea", counterPill().add(counterText("Text")), ui::icon("coin", "ui/coin", 92));
}

// Sets the counters off from the map that scrolls below them.
Node topShade() { return image("Shade", "map/top_shade").anchors({0, 1}, {1, 1}); }

Node hud() {
  // With a width of 284 the counters span 16 to 300 and 310 to 594, which leaves the top right
  // corner to the settings button.
  return node("panel", topShade(), lives().anchor(0, 1).at(158, -60), coins().anchor(0, 1).at(452, -60),
      node("SettingArea"), dailyEntry().anchor(0, 1).at(mapLayout::kSideInset, kFirstEntryY),
      taskEntry().anchor(0, 1).at(mapLayout::kSideInset, kSecondEntryY),
      wheelEntry().anchor(1, 1).at(-mapLayout::kSideInset, kFirstEntryY),
      giftEntry().anchor(1, 1).at(-mapLayout::kSideInset, kSecondEntryY))
      .stretch();
}

}  // namespace

// Its root takes no input: it stays in the tree during a level.
Node mainMenu() {
  Node menu = ui::fullScreen("MainMenuPanel").with<MainMenuPanel>().add(hud(), settingsDrawer(Corner::TopRight));
  // "Setting/Btns" comes from settingsDrawer(), so this lookup works only after the drawer has
  // been added.
  menu.child("Setting/Btns").with<AnimationManager>([](AnimationManager& actions) { actions.PlayOnEnable = false; });
  return menu;
}

Node uiRoot() {
  return withSpriteTables(canvas("UIManage", cameras::kMain, kOverTheMapCanvas, sorting::kHud))
      .with<GameRoot>()
      .add(levelOverlays());
}
