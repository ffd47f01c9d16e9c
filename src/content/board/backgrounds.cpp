/*
 * Builds a level's scenery: a picture chosen by number, with a loose stream of specks as its
 * child. background() picks the picture, speck, colours and wind, drifting() turns the wind into
 * speed and direction, and scenery() joins the two on the backdrop layer.
 */
#include "common/layers.h"
#include "content/board/pieces.h"
#include "engine/build/pieces.h"

namespace {

// A few specks that drift through the scenery: slow and faint, so that they never compete with the bubbles.
Node drifting(std::string picture, Spread size, Vec2 wind, std::vector<Color> colors, float perSecond) {
  // The wind's angle is the middle of a 50-degree fan and its length sets the pace: a wind of
  // {0.1, 0} gives speeds of 0.05 to 0.1. At 2 specks a second, living 4 to 7 seconds, about 8 to
  // 14 are in the air at once.
  const float heading = angleOf(wind);
  return particles("Air", {.picture = std::move(picture),
                              .rate = perSecond,
                              .loop = true,
                              .lifetime = {4, 7},
                              .size = size,
                              .speed = Spread{0.5f, 1} * glm::length(wind),
                              .direction = {heading - 25, heading + 25},
                              .area = {8, 6},
                              .rotation = {0, 360},
                              .spin = {-60, 60},
                              .colors = std::move(colors),
                              .fadeIn = 0.3f,
                              .fadeOut = 0.4f})
      .at(0, -1)
      .order(1);
}

Node scenery(std::string_view picture, Node air) {
  return sprite("Bg_pop", picture).layer(layer::kBackdrop).add(std::move(air));
}

}  // namespace

Node background(int type) {
  switch (type) {
    case 2:
      return scenery(
          "backgrounds/orchard", drifting("fx/drop", {0.08f, 0.12f}, {-0.4f, -0.35f}, {rgb(0xffd3e2), kWhite}, 2));
    case 3:
      return scenery("backgrounds/beach", drifting("fx/spark", {0.12f, 0.22f}, {0.1f, 0}, {kWhite.withAlpha(0.7f)}, 2));
    case 4: return scenery("backgrounds/peaks", drifting("fx/dot", {0.05f, 0.1f}, {0.1f, -0.5f}, {kWhite}, 7));
    case 5:
      return scenery("backgrounds/night", drifting("fx/glow", {0.14f, 0.26f}, {0.05f, 0.2f}, {rgb(0xffef9a)}, 2.5f));
    // Type 1 has no case of its own: it gets the meadow, as does a number outside 2 to 5.
    default:
      return scenery(
          "backgrounds/meadow", drifting("fx/dot", {0.04f, 0.07f}, {0.3f, 0.12f}, {kWhite.withAlpha(0.7f)}, 2));
  }
}
