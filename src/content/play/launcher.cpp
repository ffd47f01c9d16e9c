/*
 * Builds the launcher: the slot of the bubble to shoot, the slot of the next one, the press area
 * over the second, the glow and saucer, and the opening show. These are sibling nodes placed from
 * two shared positions. The first slot finds the second by object name. The show stays inactive
 * until something activates it, and one clip then times its bubble, rays and landing burst
 * together.
 */
#include "aiming/launcher_glow.h"
#include "board/grid.h"
#include "common/layers.h"
#include "content/play/launcher_places.h"
#include "content/play/pieces.h"
#include "engine/build/pieces.h"
#include "shell/small_widgets.h"

namespace {

constexpr Color kHoneyLight = rgb(0xffe9a0);
constexpr int kShowOrder = sorting::kLauncherBubbleOrder + 20;

Node glowAndSaucer() {
  // The clip changes scale alone. Glow and halo both start transparent, so they stay unseen until
  // their tint is changed from elsewhere.
  const Clip breathe = Clip("glow", 1.6f).looping().scale("ShotBallBGAni", {{0, 1.7f}, {0.8f, 1.95f}, {1.6f, 1.7f}});
  // clang-format off
  return animated(node("ShotBallBGAnimation",
          sprite("ShotBallBGAni", "fx/glow").at(kLauncherSlot).tint(kTransparent).order(-1),
          sprite("BG", "launcher/halo").at(kLauncherSlot).tint(kTransparent).order(1),
          sprite("BG2", "launcher/saucer").at(kNextSlot).order(1)
              .add(sprite("Swap", "launcher/swap").at(0.5f, 0.22f).scale(0.9f).order(2))),
      {breathe}).with<ShotBallBGAnimation>();
  // clang-format on
}

// On the interface layer, so that the bubble which sits on it never takes the press.
Node swapControl() {
  return node("Change")
      .layer(layer::kInterface)
      .at(kNextSlot)
      .with<CircleCollider>([](CircleCollider& area) {
        // The slots lie about 1.53 apart, so a radius of 0.72 stays short of half-way to the
        // bubble being aimed.
        area.radius(0.72f);
        area.trigger(true);
      })
      .with<OldButton>();
}

// The first bubble swells up over the launcher, shows itself, and drops into place.
Clip firstBubbleClip() {
  // The moment of touchdown, shared by the tracks so that they stay in step. The bubble is
  // stretched to 0.9 by 1.1 as it lands, squashed to 1.2 by 0.8 at 1.55 and round again at 1.75.
  // The rays have faded by 1.35, before it lands.
  constexpr float kLands = 1.45f;
  return Clip("show", 1.8f)
      .y("New Sprite", {{0, 0}, {0.55f, 1.7f, Ease::OutCubic}, {1.15f, 1.85f}, {kLands, 0, Ease::InCubic}})
      .scaleX("New Sprite",
          {{0, 0}, {0.55f, 1.45f, Ease::OutBack}, {1.15f, 1.45f}, {kLands, 0.9f}, {1.55f, 1.2f}, {1.75f, 1}})
      .scaleY("New Sprite",
          {{0, 0}, {0.55f, 1.45f, Ease::OutBack}, {1.15f, 1.45f}, {kLands, 1.1f}, {1.55f, 0.8f}, {1.75f, 1}})
      .rotation("New Sprite", {{0, 360}, {0.6f, 0, Ease::OutCubic}, {0.8f, -10}, {1, 10}, {1.2f, 0}})
      .rotation("New Sprite/Rays", {{0, 0}, {1.8f, -120, Ease::Linear}})
      .alpha("New Sprite/Rays", {{0.2f, 0}, {0.55f, 0.9f}, {1.1f, 0.9f}, {1.35f, 0}})
      .active("Landing", {{0, 0}, {kLands, 1, Ease::Step}});
}

Node firstBubbleShow() {
  const Emission glitter{.picture = "fx/spark",
      .rate = 26,
      .duration = 1.3f,
      .lifetime = {0.3f, 0.5f},
      .size = {0.14f, 0.3f},
      .endScale = 0.2f,
      .speed = {0.3f, 1},
      .radius = 0.35f,
      .colors = {kWhite, kHoneyLight},
      .trail = true};
  // Its node is inactive until the clip switches it on at 1.45. Stars that live 0.33 are gone by
  // 1.78, just inside the clip's 1.8.
  const Emission landing{.picture = "fx/star",
      .burst = 10,
      .lifetime = 0.33f,
      .size = {0.14f, 0.24f},
      .endScale = 0.3f,
      .speed = {3, 4.5f},
      .drag = 4,
      .spin = {-300, 300},
      .colors = {kWhite, rgb(0xffd84a)}};
  // clang-format off
  return animated(node("Vfx_GamesStart",
          sprite("New Sprite", "").scale(0).order(kShowOrder).add(
              sprite("chi", "").order(kShowOrder + 1),
              sprite("Rays", "ui/rays").scale(0.3f).tint(kHoneyLight.withAlpha(0)).order(kShowOrder - 2),
              particles("Glitter", glitter).order(kShowOrder - 1)),
          particles("Landing", landing).order(kShowOrder + 2).inactive()),
      {firstBubbleClip()}).at(kLauncherSlot).inactive();
  // clang-format on
}

}  // namespace

std::vector<Node> launcher() {
  // The lookup goes by name, so renaming the second node breaks the feed, and the turn
  // controller's own lookup too.
  const auto feedFromNextSlot = [](Grid& slot) { slot.boxSecond = findObject("boxSecond"); };
  return {node("boxCatapult").at(kLauncherSlot).with<Grid>(feedFromNextSlot),
      node("boxSecond").at(kNextSlot).with<Grid>(), swapControl(), glowAndSaucer(), firstBubbleShow()};
}

// Dull until the first bubble wakes it.
Node launcherStand() { return sprite("Battery", "launcher/stand").at(kLauncherSlot).tint(rgb(0xc4b8b4)); }
