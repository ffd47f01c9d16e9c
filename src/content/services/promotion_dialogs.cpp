/*
 * Builds the exit dialog, the "More games" panel and the pieces that fill its grid. The dialogs'
 * components get their references here, by child path, so those paths must follow the names given
 * to the nodes.
 */
#include "content/services/promotion_views.h"
#include "content/ui/kit.h"
#include "services/exit_dialog.h"
#include "services/more_game_panel.h"

namespace {

constexpr Vec2 kGridSize{600, 720};

Node appGrid() {
  // Anchor and pivot are both at the top edge, so content that grows taller extends downwards from
  // the top of the window.
  const Node content = node("Content").anchor(0.5f, 1).pivot(0.5f, 1).size(kGridSize);
  return sheet("Scroll View")
      .size(kGridSize)
      .at(0, -24)
      .add(node("Viewport", content).stretch().with<Mask>())
      .with<ScrollView>([](ScrollView& view) { view.content = view.object().at("Viewport/Content"); });
}

}  // namespace

// The frame has to be called "BG": both the leaving clip and promotionAreasOf look for it by that
// name. The areas must be added before the component's setup collects them.
Node exitDialog() {
  return withExitClip(ui::backdrop("ExitDialog").with<Group>())
      .add(ui::frame("BG", {640, 780}, ui::ribbon("Title", "Before you go"), promotionAreas(52),
          ui::button("ExitBtn", ui::Tone::Pink, "Quit", {240, 108}).at(-135, -268),
          ui::button("OKBtn", ui::Tone::Go, "OK", {240, 108}).at(135, -268)))
      .with<MRatePanelShowApp>(
          [](MRatePanelShowApp& dialog) { dialog.mPopularizerArea = promotionAreasOf(dialog.object()); });
}

Node moreGamePanel() {
  return ui::modal("MoreGamePanel",
      ui::frame("Panel", {680, 880}, ui::ribbon("Title", "More games"), ui::closeButton("ReturnBtn")), appGrid())
      .with<MoreGamePanel>(
          [](MoreGamePanel& panel) { panel.mReturnBtn = panel.object().at<Button>("Panel/ReturnBtn"); });
}

Node moreGameItem() {
  return ui::pressable(ui::icon("Prefab_AppInfo", "bear/portrait", 128))
      .anchor(0, 1)
      .at(100, -90)
      .add(image("Frame", "services/banner_frame", {146, 146}), ui::label("Text", "", ui::ink(24), 190).at(0, -94));
}

Node moreGameSeparator() { return ui::inset("Icon_Line", {560, 16}).anchor(0.5f, 1).at(0, 60); }
