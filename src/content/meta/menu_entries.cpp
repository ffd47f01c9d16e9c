/*
 * Builds the round entry buttons of the main menu and the map, and an empty node that carries the
 * sign-in check. medallion gives the entries their common face with the children Icon and Tip, and
 * the clips from zooming or beckoning find those children by name. The clips wait for a request.
 */
#include "content/meta/menu_entries.h"

#include "aiming/finger_tips.h"
#include "content/meta/pieces.h"
#include "meta/sign_in_button.h"
#include "meta/star_chest_panel.h"
#include "meta/task_system.h"

namespace {

// The entries stand in narrow columns along the screen's sides, clear of the map's road.
constexpr float kEntrySide = 92;
constexpr float kChestSide = 96;

// Sizes follow the side: at 92 the icon is about 66 wide, and the dot sits about 28 to the right
// and 33 up. The dot starts inactive; the TipAni clip of beckoning switches it on.
Node medallion(std::string name, std::string_view picture, float side = kEntrySide) {
  return ui::pressable(image(std::move(name), "ui/round_cream", Vec2{side}))
      .add(ui::icon("Icon", picture, side * 0.72f).at(0, side * 0.07f),
          ui::breathing(ui::icon("Tip", "ui/red_dot", 40), 0.15f).at(side * 0.3f, side * 0.36f).inactive());
}

Node entry(std::string name, std::string_view picture, std::string caption) {
  return medallion(std::move(name), picture)
      .add(image("Caption", "meta/tag", {kEntrySide, 40})
               .at(0, -kEntrySide * 0.43f)
               .add(ui::label("Text", std::move(caption), ui::outlined(23, ui::Tone::Pink), kEntrySide - 12).at(0, 2)));
}

// A release of the button replays the first clip, so that one does nothing.
Node zooming(Node target) {
  const Clip zoom = Clip("ZoomAnimation", 1.2f)
                        .scale("Icon", {{0, 1}, {0.25f, 1.25f}, {0.5f, 0.95f}, {0.75f, 1.2f}, {1.2f, 1}})
                        .rotation("Icon", {{0, 0}, {0.25f, 8}, {0.75f, -8}, {1.2f, 0}});
  // Writes the same properties as the zoom, so playing it also straightens an icon left in
  // mid-swing.
  const Clip rest = Clip("Rest", 0.1f).scale("Icon", {{0, 1}}).rotation("Icon", {{0, 0}});
  return animated(std::move(target), {rest, zoom}, Playback::OnRequest);
}

}  // namespace

Node taskEntry() {
  // With an opacity of 0 the entry is unseen until something raises its Group.
  return zooming(entry("TaskSystemEnter", "meta/entry_tasks", "Tasks"))
      .with<Group>([](Group& group) { group.opacity = 0; })
      .with<TaskSystem>([](TaskSystem& tasks) { tasks.IsUIEnterClick = true; })
      .with<AutoCheckPlayAnimation>();
}

Node dailyEntry() {
  return animated(entry("DailyBtn", "meta/entry_daily", "Daily"), meta::beckoning(), Playback::OnRequest)
      .with<AutoCheckDaily>();
}

Node wheelEntry() { return zooming(entry("TurnTablePanelEnter", "meta/entry_wheel", "Spin")); }

Node giftEntry() { return zooming(entry("GiftBage", "meta/entry_gift", "Offer")); }

Node chestEntry() {
  Node progress = ui::bar("Slider", {kChestSide, 32}).at(0, -kChestSide * 0.4f);
  progress.add(ui::icon("Star", "ui/star", 34).at(-kChestSide / 2 + 14, 2),
      ui::label("Text", "0/20", ui::outlined(23), kChestSide - 30).at(12, 1));
  return animated(medallion("RewardSystemBtn", "meta/chest", kChestSide), meta::beckoning(), Playback::OnRequest)
      .add(progress)
      .with<RewardSystemPanel>([](RewardSystemPanel& chest) { chest.OnlyShowSlider = true; });
}

Node signInReminder() { return node("SignInReminder").with<SignInReminder>(); }
