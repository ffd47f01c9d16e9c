/*
 * Builds the node trees that show the player's aim: arrow, guide dots, beams, sparkles, area marks
 * and landing preview. Small local builders make single pieces, and the functions after them
 * assemble these for the launcher and the display. Beams, marks, dots, sparkles and the preview
 * start unseen, through a disabled line, a transparent tint, particles that wait to be played or
 * an inactive object, so something has to bring them out at run time.
 */
#include "aiming/aim.h"

#include "aiming/guide_line.h"
#include "aiming/idle_hint.h"
#include "aiming/launcher_arrow.h"
#include "common/layers.h"
#include "content/aiming/pieces.h"
#include "content/play/launcher_places.h"
#include "engine/build/pieces.h"
#include "engine/render/particles.h"

namespace {

constexpr int kDotOrder = -2;  // behind the launcher and the field
// Comes to 10: above a field bubble's body at 6 and its face at 7, but below the launcher's
// bubbles at 100.
constexpr int kOverFieldOrder = sorting::kFieldBubbleOrder + 4;
constexpr int kAreaMarks = 19;
constexpr Color kBeam = rgb(0xffd75e);

// clang-format off
Node arrow() {
  const Emission motes{.picture = "fx/spark", .rate = 14, .loop = true, .autoplay = false, .lifetime = {0.35f, 0.6f},
      .size = {0.16f, 0.3f}, .endScale = 0.2f, .speed = {0.8f, 1.8f}, .direction = {50, 130}, .radius = 0.12f};

  return node("BallShotPoint",
      particles("Motes", motes).at(0, 1).order(kOverFieldOrder),
      sprite("Arrow", "aim/arrow").at(0, 0.86f).scale(0.8f).order(kOverFieldOrder))
      .at(kLauncherSlot)
      .with<BallShotPoint>([](BallShotPoint& pointer) { pointer.PRS = {pointer.object().at<Particles>("Motes")}; });
}

Node beam(std::string name, float width, Color color) {
  return node(std::move(name))
      .with<Polyline>([width, color](Polyline& line) {
        // Both ends start at the origin, so the beam has no length until its points are set.
        line.points.assign(2, Vec2{0});
        line.width = width;
        line.color = color;
        line.picture = loadPicture("aim/beam");
        line.sortingOrder = kDotOrder;
        line.enabled(false);
      });
}

Node haloBeam(std::string name) { return beam(std::move(name), 0.34f, kBeam.withAlpha(0.75f)); }
Node coreBeam(std::string name) { return beam(std::move(name), 0.12f, kWhite); }

Node sparkles(std::string name, float size, float rate) {
  // A size of 0.26 gives sparks between 0.156 and 0.26, so the argument is the upper bound.
  return particles(std::move(name), {.picture = "fx/spark", .rate = rate, .loop = true, .autoplay = false,
      .lifetime = {0.25f, 0.45f}, .size = {size * 0.6f, size}, .endScale = 0.2f, .speed = {0.5f, 1.5f},
      .spin = {-200, 200}, .colors = {kWhite, rgb(0xfff6a8)}}).order(kOverFieldOrder);
}
// clang-format on

Node areaMarks() {
  Node marks("EffectAreaShow");
  for (int i = 0; i < kAreaMarks; ++i) {
    marks.add(node("Mark", sprite("Ring", "aim/area_mark").tint(kTransparent).order(kOverFieldOrder)));
  }
  return marks;
}

}  // namespace

std::vector<Node> launcherAim() {
  const auto useDots = [](OverrideGuideLine& guide) { guide.PointPrefab = kGuideDotTemplate; };
  return {arrow(), node("GuidePoints", node("OnePoints").at(kLauncherSlot), node("TwoPoints").at(kLauncherSlot))
                       .with<OverrideGuideLine>(useDots)};
}

Node landingPreview() {
  // A full turn at linear speed ends in the pose it began with, so the loop repeats without a
  // jump.
  const Clip turning = Clip("turning", 5).looping().rotation("", {{0, 0}, {5, -360, Ease::Linear}});
  return animated(sprite("PrefabPoint", "aim/preview"), {turning}).at(-100, -10).order(kOverFieldOrder).inactive();
}

// clang-format off
Node aimDisplay() {
  // DrawLine shares its object with the first halo line, and both begin disabled.
  return node("Aim",
      haloBeam("Line").at(kLauncherSlot).with<DrawLine>([](DrawLine& aim) { aim.enabled(false); }),
      haloBeam("Line2"),
      coreBeam("Line2 (1)"),
      coreBeam("Line2 (2)"),
      node("Vfx_LaunchEffect_Target", sparkles("Sparkles", 0.26f, 12)),
      node("PropLightPointEffect",
          node("Bounce", sparkles("Sparkles", 0.55f, 30)),
          node("End", sparkles("Sparkles", 0.55f, 30))),
      areaMarks())
      .with<IdleHintFeed>();
}

Node guideDot() {
  // The shadow lies one order further back, at -3, so that it stays behind the dot and its rim at
  // -2.
  return sprite("GuidePoint", "aim/dot").tint(kTransparent).order(kDotOrder).add(
      sprite("around", "aim/dot_shadow").tint(kTransparent).order(kDotOrder - 1),
      sprite("rim", "aim/dot_shine").tint(kTransparent).order(kDotOrder));
}
// clang-format on
