/*
 * Builds the cake bubble that sits in the field, with an idle animation and a collecting burst.
 * All parts are layered around the field bubbles' order: the light goes one below, the cake and
 * its dome above, and the burst on top. The idle clip addresses its parts by name, so renaming a
 * child means changing the clip as well.
 */
#include "common/layers.h"
#include "common/prelude.h"
#include "content/play/effects.h"
#include "engine/build/pieces.h"

namespace {

constexpr int kOrder = sorting::kFieldBubbleOrder;

Node celebration() {
  // A single ring grows from a fifth of its size to the full 2.4 within 0.45 s.
  const Emission ring{.picture = "fx/ring",
      .burst = 1,
      .duration = 0.1f,
      .lifetime = 0.45f,
      .size = 2.4f,
      .startScale = 0.2f,
      .colors = {rgb(0xfff0a0)},
      .fadeOut = 0.7f};
  const Emission sprinkles{.picture = "fx/confetti",
      .burst = 22,
      .duration = 0.1f,
      .lifetime = {0.6f, 0.9f},
      .size = {0.14f, 0.22f},
      .speed = {2.5f, 5},
      .gravity = {0, -5},
      .drag = 2.5f,
      .rotation = {0, 360},
      .spin = {-400, 400},
      .colors = {rgb(0xff6f9f), rgb(0xffd84a), rgb(0x5cc4ff), rgb(0x8be04a)}};
  const Emission stars{.picture = "fx/spark",
      .burst = 9,
      .duration = 0.1f,
      .lifetime = {0.5f, 0.8f},
      .size = {0.35f, 0.6f},
      .endScale = 0.2f,
      .speed = {1.5f, 3.5f},
      .drag = 3};
  // The group starts inactive and waits to be switched on. None of its emissions loops, and the
  // longest life is 0.9 s, so the burst is over after about one second.
  return node("Anim_Collect", particles("Anim_Collect_0001", ring).order(kOrder + 4),
      particles("Anim_Collect_0003", sprinkles).order(kOrder + 5),
      particles("Anim_Collect_0005", stars).order(kOrder + 5))
      .inactive();
}

}  // namespace

// "main" is the cake, "paopao" the bubble around it and "New Sprite" the light behind it.
Node cakeInBubble() {
  // The cake swings 6 degrees to either side, and the light is brightest at one end of the swing,
  // after 1 s. Both return to their first value at 2 s, which hides the seam of the loop.
  const Clip wait = Clip("wait", 2)
                        .looping()
                        .rotation("main", {{0, -6}, {1, 6}, {2, -6}})
                        .alpha("New Sprite", {{0, 0.6f}, {1, 1}, {2, 0.6f}});
  // clang-format off
  return animated(node("Center",
          sprite("New Sprite", "fx/glow").scale(1.2f).tint(rgb(0xffe27a)).order(kOrder - 1),
          sprite("main", "cake/cake").scale(0.56f).order(kOrder + 2),
          sprite("paopao", "cake/dome").scale(0.94f).order(kOrder + 3),
          celebration()),
      {wait});
  // clang-format on
}
