/*
 * Puts the playing interface on a level's canvas: top bar, goal, shelf and three booster buttons,
 * with one clip that brings them in. Buttons call the AnimationManager on that canvas, which they
 * find through their parents, and the star marks are handed to the turn controller when the bar's
 * object is set up. The clip addresses its targets by node name and ends on the same height
 * constants the layout uses. The moves label is built apart, for another canvas.
 */
#include "content/progress/level_hud.h"

#include "content/progress/pieces.h"
#include "content/specials/pieces.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/canvas.h"
#include "play/mainscript.h"
#include "progress/boosters.h"
#include "progress/menu_animator.h"
#include "progress/score_bar.h"
#include "specials/counter.h"
#include "specials/target_icon.h"

using ui::Tone;

namespace {

// Layout and entry clip both read these heights, so a piece comes to rest where it was laid out.
constexpr float kTopBarY = -66;
constexpr float kGoalY = -48;
constexpr float kBoosterY = 44;

Node counterLabel(std::string name, const TextStyle& style, float width) {
  return ui::label(std::move(name), "0", style, width).with<Counter>();
}

// The turn controller shows "Lit" when the score reaches the mark.
Node starMark(std::string name) {
  // The clip sits on "Lit", which starts inactive, while the empty star beneath stays visible as
  // the unreached mark.
  const Clip pop = Clip("pop", 0.5f).scale("", {{0, 0}, {0.25f, 1.7f, Ease::OutQuad}, {0.5f, 1}});
  return ui::icon(std::move(name), "ui/star_empty", 46)
      .at(0, 2)
      .add(animated(ui::icon("Lit", "ui/star", 54), {pop}).add(ui::starBurst("Burst", 40)).inactive());
}

Node scoreBar() {
  return ui::bar("Slider", {330, 30}, Tone::Go, 1)
      .add(starMark("Star1"), starMark("Star2"), starMark("Star3"))
      .with<ProgressBarScript>()
      .setUpObject([](Object& bar) {
        // This needs real objects, so it runs at set-up and not while the nodes are described. It
        // relies on "Main Camera" already carrying the mainscript, and the array keeps the stars
        // in order of their marks.
        findObject<mainscript>("Main Camera")->starsObject = {
            bar.at("Star1/Lit"), bar.at("Star2/Lit"), bar.at("Star3/Lit")};
      });
}

Node topBar() {
  // clang-format off
  return image("TopBar", "progress/top_bar").anchor(0.5f, 1).at(0, kTopBarY).add(
      ui::darkInset("LevelPlate", {116, 82}).at(-286, 18).add(
          text("Caption", "Level", {.size = 22, .color = ui::kGold}).at(0, 20),
          counterLabel("Level", {.size = 40}, 96).at(0, -12)),
      scoreBar().at(-38, -5),
      counterLabel("Score", ui::outlined(34), 300).at(-38, 41),
      ui::pill("GoalPlate", {196, 80}).at(250, 15));
  // clang-format on
}

Node goalCount() {
  // Hangs from the canvas and not from the goal plate in the top bar, so moving the plate does not
  // move the count or the icon.
  return counterLabel("Target", ui::ink(38), 96)
      .anchor(0.5f, 1)
      .at(282, kGoalY)
      .add(ui::icon("WinIcon", "ui/check", 64).inactive());
}

Node goalIcon() {
  return image("Target_Icon", "bubbles/goal_icon_top")
      .anchor(0.5f, 1)
      .at(200, kGoalY)
      .add(starLostEffect())
      .with<TargetIcon>([](TargetIcon& icon) {
        // The order decides the index: 0 top, 1 rescue, 2 clear, 3 collect. The panels' list of
        // goal pictures has a fifth entry, so the indices of the two lists are not
        // interchangeable.
        for (const char* goal : {"top", "rescue", "clear", "collect"}) {
          icon.targets.push_back(loadPicture(fmt::format("bubbles/goal_icon_{}", goal)));
        }
      });
}

// InitScript::UIShowBallBoost goes by the order of these children.
Node boosterButton(BoostType type, std::string_view picture, float x, void (AnimationManager::*use)()) {
  // "Stock" and "Add" sit on the same corner, and "Add" comes later, so it covers the count while
  // both are shown.
  constexpr Vec2 kCorner{60, 18};
  const std::string name = boosterButtonName(type);
  // clang-format off
  return ui::blankButton(name, Tone::Cream, {126, 92}).anchor(0.5f, 0).at(x, kBoosterY).add(
      ui::icon("Picture", picture, 78).at(0, 5),
      image("Stock", "ui/badge").at(kCorner).add(
          counterLabel(name, ui::outlined(26, Tone::Pink), 40).at(0, 3),
          ui::icon("Infinite", "ui/infinity", 38).at(0, 2).inactive()),
      ui::icon("Add", "ui/round_go", 50).at(kCorner).add(ui::icon("Plus", "ui/plus", 32).at(0, 2)),
      node("Lock",
          ui::icon("Padlock", "ui/lock", 44).at(0, 18),
          text("Level", fmt::format("Lv {}", boosterUnlockLevel(type)), ui::softInk(22)).at(0, -15)))
      .adjust<Button>([use](Button& button) {
        // Looked up once and kept for the clicks. The button must therefore stand below the node
        // with the AnimationManager, as it does in withLevelHud.
        const Ref<AnimationManager> actions = button.object().getInParents<AnimationManager>();
        button.clicked.connect([actions, use] { std::invoke(use, *actions); });
      });
  // clang-format on
}

// Top pieces drop in from 140 above, so the bar goes from 74 to -66. The boosters hop up from -70
// to 44, each 0.1 after the one before, and the last one arrives at 0.8. The names in the tracks
// must equal those from boosterButtonName.
Clip entry() {
  constexpr float kDrop = 140;
  const auto arriving = [](float start, float from, float to) {
    return Curve{{start, from}, {start + 0.45f, to, Ease::OutCubic}};
  };
  const auto hopping = [](float start) { return Curve{{start, -kDrop / 2}, {start + 0.4f, kBoosterY, Ease::OutBack}}; };
  return Clip("enter", 0.9f)
      .y("TopBar", arriving(0, kTopBarY + kDrop, kTopBarY))
      .y("Target", arriving(0, kGoalY + kDrop, kGoalY))
      .y("Target_Icon", arriving(0, kGoalY + kDrop, kGoalY))
      .y("ColorBallBoost", hopping(0.2f))
      .y("5BallsBoost", hopping(0.3f))
      .y("FireBallBoost", hopping(0.4f));
}

}  // namespace

Node withLevelHud(Node canvas) {
  // The shelf is added before the boosters so that they are drawn over it.
  canvas.add(topBar(), goalCount(), goalIcon(), image("Shelf", "progress/shelf").anchor(0.5f, 0).pivot(0.5f, 0),
      boosterButton(BoostType::ColorBallBoost, "ui/booster_rainbow", -210, &AnimationManager::ColorBallBoost),
      boosterButton(BoostType::FiveBallsBoost, "ui/booster_moves", -48.78f, &AnimationManager::FiveBallsBoost)
          .add(fiveMovesEffect("Vfx_AddFive")),
      boosterButton(BoostType::FireBallBoost, "ui/booster_fire", 112.4f, &AnimationManager::FireBallBoost));
  return animated(std::move(canvas), {entry()})
      .adjust<ClipPlayer>([](ClipPlayer& player) {
        player.play();  // it waits in the first pose, out of view
        player.enabled(false);
      })
      .with<AnimationManager>([](AnimationManager& actions) { actions.PlayOnEnable = false; });
}

// White, or red when few are left, with an outline darker than the stand's plate so that either reads on it.
Node movesLabel() {
  // World height turned into canvas pixels. It lies 1.02 units below the launcher slot at y -3.
  constexpr float kOnLauncherStand = -4.02f * kPixelsPerUnit;
  const TextStyle onPlate{.size = 42, .outlineColor = rgb(0x2b1204), .outline = 5, .shadow = 3};
  // Played on request only, so the label is still until the alarm is asked for. It also starts at
  // opacity 0 and has to be revealed.
  const Clip alarm = Clip("alarm", 0.8f).looping().scale("", {{0, 1}, {0.4f, 1.18f}, {0.8f, 1}});
  return animated(counterLabel("Moves", onPlate, 74), {alarm}, Playback::OnRequest)
      .at(0, kOnLauncherStand)
      .with<Group>([](Group& group) { group.opacity = 0; });
}
