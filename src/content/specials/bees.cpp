/*
 * Builds the bee with its two looping clips, the places where bees may hover and a stock of spare
 * hit glows. The clips address the bee's parts by path, such as "facing/farWing", so the names in
 * the node tree and in the clips have to change together. Both clips come from one function and
 * share their motion.
 */
#include <array>

#include "content/specials/effect_parts.h"
#include "content/specials/pieces.h"
#include "engine/physics/physics.h"
#include "specials/bee.h"

namespace {

constexpr int kBeeOrder = 12;
constexpr int kGlowOrder = 110;  // over any falling bubble
constexpr int kGlowCount = 30;
constexpr float kBeeRadius = 0.3f;
constexpr float kHoverSeconds = 1.6f;

// Staggered, and clear of the straight-up aim.
constexpr std::array<Vec2, 6> kPlaces{
    {{-2.75f, -0.55f}, {-1.85f, -1.45f}, {-0.9f, -0.45f}, {0.9f, -1.2f}, {1.85f, -0.4f}, {2.75f, -1.5f}}};

// Spreads 24 strokes over the hover, one key each 1.6 / 24 = 0.067 seconds. Even keys are raised
// and odd ones lowered. The stroke count must stay even, so that the last key (24) is raised like
// the first and the loop has no jerk.
Curve wingBeats(float raised, float lowered) {
  constexpr int kStrokes = 24;
  Curve beats;
  for (int i = 0; i <= kStrokes; ++i) beats.add({kHoverSeconds * float(i) / kStrokes, i % 2 == 0 ? raised : lowered});
  return beats;
}

// The clip is named after the stage, so the enumerator's name is also the name to play it by. Body
// picture and "double" are keyed in both clips, not just the queen's, so going back to the plain
// bee undoes what the queen's clip set.
Clip hovering(Bug::BeeStatue stage) {
  const bool queen = stage == Bug::BeeStatue::Anim_bee_x2;
  // Rotation keys at 0.4 and 1.2 are a quarter and three quarters of the 1.6 seconds. They are
  // plain numbers and do not follow kHoverSeconds if that changes.
  return Clip(enumName(stage), kHoverSeconds)
      .looping()
      .y("facing", {{0, -0.05f}, {kHoverSeconds / 2, 0.05f}, {kHoverSeconds, -0.05f}})
      .rotation("facing", {{0, 0}, {0.4f, -5}, {1.2f, 5}, {kHoverSeconds, 0}})
      .rotation("facing/farWing", wingBeats(12, -22))
      .rotation("facing/nearWing", wingBeats(-14, -58))
      .pictures("facing/body", {{0, queen ? "bee/queen" : "bee/body"}})
      .active("double", {{0, queen ? 1.0f : 0.0f}})
      .scale("double", {{0, 0.9f}, {kHoverSeconds / 2, 1.05f}, {kHoverSeconds, 0.9f}});
}

}  // namespace

// clang-format off
Node bee() {
  return node("bug",
      animated(node("bee",
          node("facing",
              sprite("farWing", "bee/wing").at(0.08f, 0.1f).scale(0.85f).order(kBeeOrder),
              sprite("nearWing", "bee/wing").at(0.12f, 0.08f).order(kBeeOrder),
              sprite("body", "bee/body").order(kBeeOrder)),
          sprite("double", "bee/double").at(0.2f, -0.3f).order(kBeeOrder).inactive()),
          {hovering(Bug::BeeStatue::Anim_bee), hovering(Bug::BeeStatue::Anim_bee_x2)}, Playback::OnRequest),
      node("Vfx_bee_over",
          effect::debris("halo", {.picture = "fx/ring", .burst = 1, .lifetime = 0.45f, .size = 1.9f,
              .startScale = 0.3f, .colors = {rgb(0xfff6a8)}, .fadeOut = 0.8f}),
          effect::debris("stars", {.picture = "fx/star", .burst = 10, .lifetime = {0.5f, 0.8f}, .size = {0.18f, 0.32f},
              .speed = {2, 3.5f}, .drag = 3, .spin = {-300, 300}, .colors = {rgb(0xffcb26), rgb(0xff93b4), kWhite}})))
      .at(0, -10)
      .layer(layer::kBee)
      .with<CircleCollider>([](CircleCollider& circle) {
        circle.radius(kBeeRadius);
        circle.trigger(true);
        circle.surface({.bounce = 0.7f, .friction = 0});
      })
      .with<Bug>();
}
// clang-format on

Node beePlaces() {
  Node places("Spiders");
  // The children keep the order of kPlaces and share one name, so they can be told apart by index
  // but not by name.
  for (const Vec2 position : kPlaces) places.add(node("place").at(position));
  return places;
}

Node spareHitGlows() {
  Node spares("BallHitEffect");
  for (int i = 0; i < kGlowCount; ++i) {
    // Built with a clear tint, so a spare shows nothing until something gives it colour.
    spares.add(sprite("glow", "specials/hit_glow").tint(kTransparent).order(kGlowOrder));
  }
  return spares;
}
