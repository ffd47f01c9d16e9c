/*
 * Builds the daily sign-in panel and the separate offer for a missed day. The sign-in panel's root
 * holds two siblings: a calendar of day cells, and a treasure screen that starts inactive and
 * contains a chest. The chest's clips are put in sequence by the two lists given to BoxAnimation,
 * whose times depend on the clips' lengths. Components reach their buttons by path, so the node
 * names matter.
 */
#include "meta/sign_in_panel.h"

#include "content/meta/panels.h"
#include "content/meta/pieces.h"
#include "content/services/pieces.h"
#include "meta/streak_offer.h"
#include "shell/box_animation.h"

namespace meta {
namespace {

constexpr Vec2 kCellSize{192, 206};

Node checkMark() {
  // The empty path makes the clip turn the stamp itself.
  const Clip stamp = Clip("Daily_Item_CheckAni", 0.6f).rotation("", {{0, 0}, {0.15f, 14}, {0.35f, -9}, {0.6f, 0}});
  return animated(ui::icon("Image", "meta/stamp", 80), {stamp}, Playback::OnRequest).at(-16, 8).inactive();
}

// The picture becomes the parent of the amount, the timer and the stamp, so the paths read
// Day1/Image/Text and, for the stamp, Day1/Image/Image. Tip and Today share one place and Today
// starts inactive; with both active, one would be printed over the other.
Node cell(int day, std::string_view background, Vec2 size, Vec2 labelPlace, Node picture) {
  picture.add(text("Text", "", ui::timer(ui::outlined(31))),
      ui::icon("LimitTime", "meta/timer", 44).at(52, 28).inactive(), checkMark());
  return image(fmt::format("Day{}", day), background, size)
      .takesInput()
      .with<Button>([](Button& button) { button.enabled(false); })
      .add(std::move(picture), text("Tip", "", ui::softInk(30)).at(labelPlace),
          text("Today", "Today", ui::outlined(30, ui::Tone::Honey)).at(labelPlace).inactive());
}

Node week() {
  Node cells = node("Panel");
  for (int index = 0; index < kDaysPerWeek - 1; ++index) {
    // The days before the last fill three columns from the top left. Index 4, which is Day5, gets
    // row 1 and the middle column, so it stands at x 0 and y 190 - 206 = -16.
    const int row = index / 3;
    cells.add(cell(index + 1, "meta/card", kCellSize, {0, 64}, ui::icon("Image", "ui/gift", 104).at(0, -16))
                  .at(float(index % 3 - 1) * kCellSize.x, 190 - float(row) * kCellSize.y));
  }
  // As wide as the three columns together, 576. Its top edge at -122 lies just under the second
  // row's bottom edge at -119, so a taller cell has to move down.
  return cells.add(cell(kDaysPerWeek, "meta/card_rose", {3 * kCellSize.x, 200}, {110, 40},
      ui::icon("Image", "meta/chest", 170).at(-140, 6))
                       .at(0, -222)
                       .add(ui::label("Promise", "Treasure!", ui::outlined(50, ui::Tone::Pink), 290).at(110, -18),
                           ui::twinkles("Twinkles", {200, 130}).at(-140, 6)));
}

std::vector<Clip> boxClips() {
  // Adds the lids, the light and the hint to a clip. As the four clips below all go through it,
  // each shows the right state whichever ran before. The two curves must be opposites, or both
  // lids or neither would show.
  const auto showLid = [](Clip clip, const Curve& closed, const Curve& open) {
    return clip.active("Body/Lid", closed).active("Body/OpenLid", open).active("Light", open).active("Hint", closed);
  };
  const Curve on{{0, 1}}, off{{0, 0}};
  // box_C_opening swaps the lids in one step at 0.7 s, between the squash to 0.75 at 0.65 s and
  // the stretch to 1.2 at 0.78 s. Moving those keys means moving the swap too.
  return {showLid(Clip("box_A_down", 0.7f), on, off)
              .y("Body", {{0, 900}, {0.35f, 0, Ease::InQuad}, {0.5f, 50, Ease::OutQuad}, {0.65f, 0, Ease::InQuad}})
              .scaleY("Body", {{0.3f, 1.1f}, {0.4f, 0.8f}, {0.55f, 1.05f}, {0.7f, 1}}),
      showLid(Clip("box_B_standing", 1.6f), on, off)
          .looping()
          .rotation("Body", {{0.6f, 0}, {0.7f, 4}, {0.85f, -4}, {1, 3}, {1.15f, 0}})
          .y("Body/Lid", {{0.6f, 0}, {0.75f, 14}, {0.9f, 0}, {1, 8}, {1.15f, 0}}),
      showLid(Clip("box_C_opening", 1), {{0, 1}, {0.7f, 0, Ease::Step}}, {{0, 0}, {0.7f, 1, Ease::Step}})
          .rotation("Body", {{0, 0}, {0.1f, 6}, {0.2f, -6}, {0.3f, 6}, {0.4f, -6}, {0.5f, 0}})
          .scaleY("Body", {{0.4f, 1}, {0.65f, 0.75f}, {0.78f, 1.2f}, {1, 1}}),
      showLid(Clip("box_D_opened", 2), off, on).looping().scale("Body", {{0, 1}, {1, 1.03f}, {2, 1}})};
}

Node treasureBox() {
  using Step = BoxAnimation::AnimationType;
  // Btn is a sibling of Body, so the area that takes the tap stays still while the clips shake the
  // chest.
  const Node box =
      node("BoxAnimation", node("Light", prizeRays(1000), ui::starBurst("Stars", 320)).at(0, 60).inactive(),
          node("Body", image("OpenLid", "meta/chest_lid_open").at(0, 122).inactive(),
              image("Lid", "meta/chest_lid").at(0, 124), image("Base", "meta/chest_base").at(0, 63))
              .at(0, -170)
              .scale(1.35f),
          text("Hint", "Tap to open!", ui::outlined(44)).at(0, 230), sheet("Btn").size(440, 420).with<Button>());
  return rigged(box, boxClips(), Playback::OnRequest).with<BoxAnimation>([](BoxAnimation& animation) {
    // The second time in each list is the length of the clip before it: 0.7 s for box_A_down and 1
    // s for box_C_opening. Change a clip's length and its time here together. The flag is true for
    // the two clips that loop.
    animation.mAnimationDatalist = {{0, Step::box_A_down, false}, {0.7f, Step::box_B_standing, true}};
    animation.ClickStatue = {{0, Step::box_C_opening, false}, {1, Step::box_D_opened, true}};
  });
}

Node treasureScreen() {
  // Reward starts at scale 0 with its sparks switched off, so activating the screen does not yet
  // show it.
  return prizeScreen("Panel").inactive().add(treasureBox().at(0, -60),
      prize("Reward", "ui/gift", "", 170).at(0, -20).scale(0).add(sparkTrail(false)),
      ui::button("SkipBtn", ui::Tone::Go, "Collect").at(0, -430));
}

}  // namespace

Node signInPanel() {
  Node calendar = ui::frame("Image", {668, 860}, ui::ribbon("Title", "Daily Gifts"),
      ui::label("Note", "Come back every day for a treat!", ui::softInk(28), 560).at(0, 312), week().at(0, -34),
      ui::closeButton("CloseBtn"));
  // Two nodes below this root are named Panel: the grid of days at Image/Panel, and the treasure
  // screen directly under the root.
  return animated(dimmedScreen("DailyCheckPanel"), {entrance("PanelEnterEXIT", "Image")}, Playback::OnRequest)
      .add(calendar.with<Group>(), treasureScreen())
      .with<mDailyCheckPanel>([](mDailyCheckPanel& panel) {
        panel.CloseButtong = panel.object().at("Image/CloseBtn");
        // The order counts: the plain card and then the sun, the rose card and then the sun. The
        // first and third are the backgrounds that week gives the small cells and the last one.
        panel.ItemBgTexture = {loadPicture("meta/card"), loadPicture("meta/card_sun"), loadPicture("meta/card_rose"),
            loadPicture("meta/card_sun")};
      });
}

Node streakOffer() {
  constexpr Vec2 kChoiceSize{420, 108};
  Node offer = ui::frame("Panel", {590, 780}, ui::ribbon("Title", "Missed a day!", ui::Tone::Blue),
      ui::swaying(image("Calendar", "meta/streak_broken")).at(0, 185),
      text("Note", "Watch a video to keep your streak, or begin again at day 1.", ui::paragraph(30))
          .size(470, 100)
          .at(0, 5),
      ui::buttonWithIcon("ContinueBtn", ui::Tone::Go, "ui/video", "Keep streak", kChoiceSize)
          .at(0, -122)
          .add(videoGuard(kChoiceSize)),
      ui::button("EndStreakBtn", ui::Tone::Pink, "Start over", {340, 96}).at(0, -250));
  // The entrance fades Panel through the Group added to it below; the backdrop itself has none and
  // does not fade.
  return animated(sheet("DailyHarvest", BasePanel::mColor).stretch(), {entrance("Enter", "Panel")})
      .add(offer.with<Group>())
      .with<DailyHarvest>([](DailyHarvest& harvest) {
        // These paths start at the root and pass through the frame, so renaming Panel breaks both
        // of them and the entrance as well.
        harvest.mEndStreakBtn = harvest.object().at("Panel/EndStreakBtn");
        harvest.mContinueBtn = harvest.object().at("Panel/ContinueBtn");
      });
}

}  // namespace meta
