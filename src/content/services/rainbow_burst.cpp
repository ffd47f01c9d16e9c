/*
 * Builds a one-shot burst of petals, ring, glow and stars as a single node tree. The sprites start
 * transparent and the star particles idle, so nothing shows until the clip "active" is requested.
 * That clip finds its targets by node name, so the names in the tree and in the clip have to
 * change together.
 */
#include "common/layers.h"
#include "content/services/bear.h"
#include "engine/build/pieces.h"

namespace {

constexpr int kOrder = sorting::kLauncherBubbleOrder + 20;

Node layerOf(std::string name, std::string_view picture) {
  return sprite(std::move(name), picture).tint(kTransparent).order(kOrder);
}

Node stars() {
  return particles("stars",
      {.picture = "fx/star",
          .burst = 24,
          .duration = 0.1f,
          .autoplay = false,
          .lifetime = {0.5f, 0.9f},
          .size = {0.25f, 0.5f},
          .endScale = 0.3f,
          .speed = {6, 13},
          .gravity = {0, -4},
          .drag = 3,
          .spin = {-360, 360},
          .colors = {rgb(0xff6b66), rgb(0xffa843), rgb(0xffe14d), rgb(0x7be04f), rgb(0x58b9ff), rgb(0xc27dff)}})
      .order(kOrder + 1);
}

// Each sprite is opaque from its first key and back at alpha 0 by 0.65 s at the latest, inside the
// 0.8 s clip, so the tree ends as invisible as it began.
Clip burst() {
  return Clip("active", 0.8f)
      .scale("flash", {{0, 0.6f}, {0.2f, 3, Ease::OutCubic}})
      .alpha("flash", {{0, 1}, {0.1f, 1}, {0.4f, 0}})
      .scale("petals", {{0, 0.2f}, {0.35f, 1.6f, Ease::OutCubic}, {0.6f, 1.75f}})
      .rotation("petals", {{0, 0}, {0.6f, -50, Ease::OutQuad}})
      .alpha("petals", {{0, 1}, {0.3f, 1}, {0.55f, 0}})
      .scale("ring", {{0, 0.1f}, {0.7f, 1.2f, Ease::OutCubic}})
      .alpha("ring", {{0, 1}, {0.25f, 1}, {0.65f, 0}})
      .event(0, [](Object& effect) { effect.at<Particles>("stars")->play(); });
}

}  // namespace

Node rainbowBurst() {
  return animated(node("ColorBallAni2", layerOf("petals", "rainbow_burst/petals"),
                      layerOf("ring", "rainbow_burst/ring"), layerOf("flash", "fx/glow").additive(), stars()),
      {burst()}, Playback::OnRequest);
}
