/*
 * Builds the covers that can lie on a bubble, the cloud and the ice, and the chocolate mixer, each
 * with the clip that breaks it open. A cover is a small tree whose root plays clips on request.
 * Parts made by waiting or debris stay unseen until the clip fades them in or fires emitAll. Clip
 * paths are the names of the parts, so both sides must agree.
 */
#include "common/ball_color.h"
#include "content/specials/effect_parts.h"
#include "content/specials/pieces.h"
#include "engine/animation/clip_player.h"

using namespace effect;

namespace {

constexpr Color kFrost = rgb(0xc8efff);
constexpr Color kCocoa = rgb(0x7d4220);

// It is played at double speed.
Clip cloudParting() {
  // At double speed its 0.9 seconds pass in 0.45. Key times here are in the clip's own time, so
  // the colour's flare at 0.2 shows after 0.1.
  Clip clip("miwupaopao", 0.9f);
  clip.scale("cloud", {{0, 1}, {0.15f, 0.85f}, {0.7f, 1.7f, Ease::OutQuad}})
      .y("cloud", {{0.15f, 0}, {0.7f, 0.3f}})
      .alpha("cloud", {{0.15f, 1}, {0.6f, 0}})
      .event(0.1f, emitAll);
  flare(clip, "colour", 0.2f, 0.9f, 1.5f);
  return clip;
}

void dressCloud(ClipPlayer& player) {
  for (const BallColor color : kPlainColors) {
    // The skin for violet is called "purple" while its picture keeps the colour's own name: violet
    // gives the skin "purple" with "bubbles/icon_violet". Other colours use one name for both.
    const std::string skin = color == BallColor::violet ? "purple" : enumName(color);
    player.skins[skin] = {{"colour", "bubbles/icon_" + enumName(color)}};
  }
}

// The ice swells and is gone by 0.12; the rest of the clip is for the ring and the shards. Shards
// live 0.55 seconds at most, so the clip's 0.6 leaves them time to finish.
Clip iceShattering() {
  Clip clip("default3", 0.6f);
  clip.scale("ice", {{0, 1}, {0.1f, 1.25f}}).alpha("ice", {{0.04f, 1}, {0.12f, 0}}).event(0, emitAll);
  flare(clip, "ring", 0.02f, 0.4f, 1.1f);
  return clip;
}

Clip mixerRunning() {
  // Mirroring the whisk from 1 to -1 and back reads as turning, without a rotation. First and last
  // keys match, so the loop closes smoothly.
  return Clip("jiaobanji_Standby001", 0.4f)
      .looping()
      .scaleX("mixer/whirl", {{0, 1}, {0.2f, -1}, {0.4f, 1}})
      .y("mixer", {{0, 0}, {0.1f, 0.008f}, {0.2f, 0}, {0.3f, 0.008f}, {0.4f, 0}});
}

// The mixer runs wild, the shell bursts, and the mixer is thrown clear.
Clip mixerBursting() {
  // The shell is built clear and the running clip has no key for it, so it appears with this
  // clip's first key. The splash goes off at 0.15, just before the shell starts to fade at 0.16,
  // and hides the change. The whisk is hidden from the start, as the mixer itself now tumbles.
  return Clip("jiaobanji_Standby004", 0.7f)
      .alpha("shell", {{0, 1}, {0.16f, 1}, {0.24f, 0}})
      .scale("shell", {{0, 1}, {0.2f, 1.45f, Ease::InQuad}})
      .alpha("mixer/whirl", {{0, 0}})
      .scale("mixer", {{0, 1}, {0.2f, 1.6f}, {0.7f, 1.2f}})
      .rotation("mixer", {{0, 0}, {0.05f, 14}, {0.1f, -14}, {0.16f, 14}, {0.7f, -200, Ease::InQuad}})
      .y("mixer", {{0.16f, 0}, {0.4f, 0.6f, Ease::OutQuad}, {0.7f, -0.3f, Ease::InQuad}})
      .alpha("mixer", {{0.5f, 1}, {0.68f, 0}})
      .event(0.15f, emitAll);
}

}  // namespace

// clang-format off
Node cloudCover() {
  // The coloured bubble goes back to the cover's own order, because waiting would have put it over
  // the whole field.
  return animated(node("misty",
      waiting("colour", "bubbles/icon_blue").order(kOnBubbleOrder),
      sprite("cloud", "bubbles/cloud").order(kOnBubbleOrder),
      debris("wisps", {.picture = "fx/puff", .burst = 7, .lifetime = {0.35f, 0.6f}, .size = {0.28f, 0.45f},
          .endScale = 0.5f, .speed = {1.2f, 2.4f}, .radius = 0.15f, .gravity = {0, 1.2f}, .drag = 3,
          .rotation = {0, 360}, .colors = {kWhite, rgb(0xdfe3ff)}})),
      {cloudParting()}, Playback::OnRequest)
      .adjust<ClipPlayer>(dressCloud);
}

Node iceCover() {
  // The clip belongs to "iceCubeSpine", the innermost of three nested nodes, so its paths start
  // there and not at "iceCube".
  return node("iceCube", node("Icon", animated(node("iceCubeSpine",
      sprite("ice", "bubbles/ice").order(kOnBubbleOrder),
      waiting("ring", "fx/ring", kFrost),
      debris("shards", {.picture = "fx/shard", .burst = 12, .lifetime = {0.4f, 0.55f}, .size = {0.22f, 0.42f},
          .speed = {1.5f, 3.6f}, .radius = 0.25f, .gravity = {0, -11}, .rotation = {0, 360}, .spin = {-500, 500},
          .colors = {kWhite, kFrost, rgb(0x8fd4ff)}})),
      {iceShattering()}, Playback::OnRequest)));
}

Node chocolateMixer() {
  // About 1.43, which brings a thing shown at 0.7 back to 1. It is set on the node that plays the
  // clips, and they key just its children, so no clip overwrites it.
  constexpr float kBackToBubbleSize = 1 / 0.7f;
  return node("cholcolate", animated(node("jiaobanji_Standby",
      waiting("shell", "bubbles/ball_cholcolate").order(kOnBubbleOrder),
      debris("splash", {.picture = "fx/drop", .burst = 16, .lifetime = {0.35f, 0.52f}, .size = {0.16f, 0.3f},
          .speed = {2, 4.5f}, .radius = 0.2f, .gravity = {0, -10}, .rotation = {0, 360},
          .colors = {kCocoa, rgb(0xa8622f), rgb(0x5b2f15)}}),
      sprite("mixer", "bubbles/mixer").at(-0.01f, 0).order(kOnBubbleOrder)
          .add(sprite("whirl", "specials/whisk").at(-0.064f, 0.005f).order(kOnBubbleOrder))),
      {mixerRunning(), mixerBursting()}, Playback::OnRequest)
      .scale(kBackToBubbleSize));
}
// clang-format on
