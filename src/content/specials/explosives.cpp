/*
 * Builds the bomb, the lightning bolt and the flash that runs along a row, each as a node tree
 * with its clips. Bomb and bolt have a looping idle clip and a short one for going off; the row
 * has just its flash. The going-off clips bring in parts that the idle state keeps clear.
 */
#include "content/specials/effect_parts.h"
#include "content/specials/pieces.h"

using namespace effect;

namespace {

constexpr Color kEmber = rgb(0xffb627);
constexpr Color kFlash = rgb(0xfff6a8);
constexpr Color kCharge = rgb(0x9ff3ff);

// The spark's size keys are uneven on purpose of flicker, and the last equals the first, so the
// pulse closes with the loop.
Clip fuseBurning() {
  return Clip("fuse", 0.6f)
      .looping()
      .scale("spark", {{0, 0.3f}, {0.15f, 0.52f}, {0.3f, 0.26f}, {0.42f, 0.44f}, {0.6f, 0.3f}})
      .rotation("spark", {{0, 0}, {0.6f, 180, Ease::Linear}});
}

Clip explosion() {
  Clip clip("baozhapaopao_vfx", 0.6f);
  // A single key hides the fuse's spark for the whole clip. Smoke and embers go off at once, and
  // the three flares end one after another at 0.42, 0.45 and 0.5, so the blast thins out instead
  // of vanishing in one frame.
  clip.alpha("spark", {{0, 0}}).rotation("blast", {{0, -20}, {0.4f, 12, Ease::OutQuad}}).event(0, emitAll);
  flare(clip, "glow", 0, 0.45f, 3.6f);
  flare(clip, "blast", 0, 0.42f, 1.15f);
  flare(clip, "ring", 0.04f, 0.5f, 2.6f);
  return clip;
}

// The bolt rests for the first second, then jolts until 1.45. The glow starts at 0.9, a little
// ahead, and is clear again at 1.6, where the loop begins anew.
Clip boltCrackling() {
  return Clip("charged", 1.6f)
      .looping()
      .scale("bolt", {{1, 1}, {1.08f, 1.25f}, {1.16f, 1.05f}, {1.24f, 1.2f}, {1.45f, 1}})
      .alpha("glow", {{0.9f, 0}, {1.1f, 0.8f}, {1.6f, 0}});
}

// A mere 0.08 seconds of swelling, with no keys that lead back to the resting size. The glow needs
// its alpha key because it is built clear.
Clip boltStriking() {
  return Clip("shandainpaopao_vfx", 0.08f)
      .scale("bolt", {{0, 1.3f}, {0.08f, 2.2f}})
      .scale("glow", {{0, 1}, {0.08f, 2}})
      .alpha("glow", {{0, 1}});
}

Clip rowFlash() {
  constexpr float kLength = 0.6f;
  constexpr int kFlickers = 9;
  std::vector<Clip::PictureKey> flicker;
  flicker.reserve(kFlickers);
  for (int i = 0; i < kFlickers; ++i) {
    // Nine pictures over 0.6 seconds change each 0.067 seconds, from 0 to 0.533. The two bolts
    // alternate, and the odd count makes the last the same as the first.
    flicker.push_back({kLength * float(i) / kFlickers, i % 2 == 0 ? "specials/row_bolt_a" : "specials/row_bolt_b"});
  }
  return Clip("shandianpaopao_vfx_2", kLength)
      .pictures("arc", flicker)
      .scaleY("arc", {{0, 0.4f}, {0.06f, 1.3f}, {0.35f, 1}, {kLength, 0.2f}})
      .alpha("arc", {{0.38f, 1}, {kLength, 0}})
      .event(0, emitAll);
}

}  // namespace

// clang-format off
Node bombBlast() {
  // The spark sits at 0.3, 0.3, the end of the fuse, and is the one part besides the bomb's smoke,
  // glow, ring, blast and embers that shows while the fuse burns.
  return animated(node("bomb",
      sprite("spark", "fx/spark").tint(kFlash).at(0.3f, 0.3f).scale(0.3f).order(kOnBubbleOrder),
      debris("smoke", {.picture = "fx/puff", .burst = 10, .lifetime = {0.55f, 0.9f}, .size = {0.6f, 0.95f},
          .startScale = 0.4f, .endScale = 1.1f, .speed = {3, 5}, .gravity = {0, 1.5f}, .drag = 4.5f,
          .rotation = {0, 360}, .colors = {rgb(0x8a86a8), rgb(0xc9c4dd), rgb(0xffd9a0)}, .fadeOut = 0.6f}),
      waiting("glow", "fx/glow", rgb(0xff8a1f)),
      waiting("ring", "fx/ring", kFlash),
      waiting("blast", "specials/blast"),
      debris("embers", {.picture = "fx/spark", .burst = 18, .lifetime = {0.4f, 0.75f}, .size = {0.25f, 0.5f},
          .endScale = 0.3f, .speed = {4, 9}, .gravity = {0, -6}, .drag = 2.5f, .spin = {-400, 400},
          .colors = {kEmber, kFlash, kWhite}})),
      {fuseBurning(), explosion()});
}

Node lightningBolt() {
  return animated(node("lightning",
      sprite("glow", "fx/glow").tint(kCharge.withAlpha(0)).scale(0.7f).additive().order(kOnBubbleOrder),
      sprite("bolt", "bubbles/bolt").order(kOnBubbleOrder)),
      {boltCrackling(), boltStriking()});
}

Node lightningRow() {
  // Unlike parts made by waiting, the arc is opaque from the start, so it can be seen as soon as
  // the row exists; the clip fades it from 0.38 on. The sparks start all along a strip 7.4 wide,
  // not from one point.
  return animated(node("lightning2",
      sprite("arc", "specials/row_bolt_a").order(kOverFieldOrder),
      debris("sparks", {.picture = "fx/spark", .burst = 36, .lifetime = {0.3f, 0.7f}, .size = {0.25f, 0.55f},
          .endScale = 0.2f, .speed = {1, 4}, .area = {7.4f, 0.3f}, .drag = 3, .spin = {-300, 300},
          .colors = {kCharge, kFlash, kWhite}})),
      {rowFlash()}, Playback::OnRequest);
}
// clang-format on
