/*
 * Builds the star that flies to the goal and the effect of a star being lost. The flying star's
 * size, turn and trail come from its clip and emitter, while SmoothMove sits on the same node. The
 * trail shrinks with the star: a spark of 1.1 is 0.396 across at scale 0.36.
 */
#include "content/specials/effect_parts.h"
#include "content/specials/pieces.h"
#include "specials/top_stars.h"

// clang-format off
Node topStar() {
  constexpr float kSize = 0.36f;
  // The empty path is the star itself. It overshoots to 0.5, settles at kSize by 0.8 and is gone
  // at 1.6, half a second after its full turn ends.
  const Clip twirl = Clip("twirl", 1.6f)
      .scale("", {{0, 0.1f}, {0.3f, 0.5f, Ease::OutBack}, {0.8f, kSize}, {1.25f, kSize}, {1.6f, 0, Ease::InBack}})
      .rotation("", {{0, 0}, {1.1f, -360, Ease::OutQuad}});
  // Its lengths are in the star's own units, which the star's scale shrinks.
  const Emission trail{.picture = "fx/spark", .rate = 45, .duration = 1.1f, .lifetime = {0.3f, 0.55f},
      .size = {0.5f, 1.1f}, .endScale = 0.1f, .speed = {0.3f, 1.5f}, .radius = 0.5f,
      .colors = {rgb(0xfff6a8), rgb(0xffcb26), kWhite}, .trail = true};

  return node("TargetStar",
      animated(sprite("Star", "ui/star").scale(kSize).order(1).with<SmoothMove>()
          .add(particles("Trail", trail).order(0, sorting::kUiLayer)), {twirl}));
}

Node starLostEffect() {
  // The star hops up 16, then falls to -230 while the "-1" sinks more slowly. Both are clear by
  // 0.9, when the clip ends.
  const Clip drop = Clip("animation", 0.9f)
      .y("Star", {{0, 0}, {0.2f, 16, Ease::OutQuad}, {0.9f, -230, Ease::InQuad}})
      .x("Star", {{0, 0}, {0.9f, -60, Ease::Linear}})
      .rotation("Star", {{0, 0}, {0.9f, 200, Ease::InQuad}})
      .alpha("Star", {{0.6f, 1}, {0.9f, 0}})
      .y("Loss", {{0, -30}, {0.9f, -90, Ease::OutQuad}})
      .alpha("Loss", {{0, 0}, {0.1f, 1}, {0.7f, 1}, {0.9f, 0}});

  return animated(node("Ani",
      image("Star", "ui/star", {64, 64}).tint(rgb(0xd8c8b8)),
      text("Loss", "-1", {.size = 44, .outlineColor = rgb(0xa3162f), .outline = 5}).at(44, 0)),
      {drop}, Playback::OnRequest).inactive();
}
// clang-format on
