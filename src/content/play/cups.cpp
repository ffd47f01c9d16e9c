/*
 * Builds a row of five scoring cups and the effects that go with them. One table drives both the
 * cups in the world and their particle emitters on a canvas, so a cup and its banner share a name,
 * a place and an index. Cups are placed in world units while banners and splashes are laid out in
 * pixels, and kPixelsPerUnit converts between the two. The splash is a separate template that a
 * cup's Pot refers to by path.
 */
#include <array>

#include "common/layers.h"
#include "content/play/effects.h"
#include "content/play/pieces.h"
#include "engine/build/pieces.h"
#include "play/pot.h"

namespace {

struct Cup {
  const char* name;
  const char* picture;
  int place;  // counted from the middle
  int value;
  Color ink;
  Color light;
};

// In the order of their banners.
constexpr std::array kCups{
    Cup{"Cup_Bule", "cups/pot_blue", -2, 100, rgb(0x1453b4), rgb(0x9be4ff)},
    Cup{"Cup_Pink", "cups/pot_pink", -1, 250, rgb(0xa31c4e), rgb(0xffb3cc)},
    Cup{"Cup_Green", "cups/pot_green", 1, 250, rgb(0x1f7a24), rgb(0xd2fb8a)},
    Cup{"Cup_Purple", "cups/pot_purple", 2, 100, rgb(0x5a23a8), rgb(0xe2b8ff)},
    Cup{"Cup_Gold", "cups/pot_gold", 0, 500, rgb(0x8a4506), rgb(0xfff0a0)},
};

// Also the spacing of the cups: places -2 to 2 put their centres at x -2.84, -1.42, 0, 1.42 and
// 2.84.
constexpr float kCupWidth = 1.42f;
constexpr int kCupOrder = 40;           // falling bubbles sink behind it
constexpr float kMouthHeight = 30;      // pixels above the cup's position
constexpr float kCupsAboveFloor = 136;  // pixels

Node cup(const Cup& look) {
  // The text is laid out in pixels, so its offset and scale are both divided down to world units.
  const Node value = text("Value", std::to_string(look.value), {.size = 27, .color = look.ink})
                         .at(0, -25 / kPixelsPerUnit)
                         .scale(1 / kPixelsPerUnit)
                         .order(kCupOrder + 1);
  return sprite(look.name, look.picture)
      .at(float(look.place) * kCupWidth, 0)
      .order(kCupOrder)
      .add(value)
      .with<BoxCollider>([](BoxCollider& inside) {
        // A bubble meets it when it is half-way through the mouth.
        inside.size({kCupWidth, 2});
        // Two units high and centred one unit down, the box has its top edge level with the cup's
        // position.
        inside.offset({0, -1});
      })
      .with<Pot>([value = look.value](Pot& pot) {
        pot.score = value;
        pot.splashPrefab = kHoneySplashTemplate;
      });
}

Node banner(const Cup& look) {
  // With autoplay off the burst waits to be started. The limit of 12 leaves room for three
  // overlapping bursts of 4.
  const Emission beams{.picture = "fx/streak",
      .burst = 4,
      .duration = 0.1f,
      .autoplay = false,
      .lifetime = 0.5f,
      .size = {20, 30},
      .speed = {90, 200},
      .direction = 90,
      .area = {84, 0},
      .colors = {look.light.withAlpha(0.8f)},
      .fadeOut = 0.8f,
      .limit = 12};
  const Emission sparks{.picture = "fx/spark",
      .burst = 4,
      .duration = 0.1f,
      .autoplay = false,
      .lifetime = {0.5f, 0.8f},
      .size = {16, 30},
      .endScale = 0.3f,
      .speed = {120, 260},
      .direction = {75, 105},
      .area = {90, 0},
      .drag = 1.5f,
      .colors = {kWhite, look.light},
      .limit = 20};
  return node(look.name, particles("Beams", beams), particles("Sparks", sparks))
      .at(float(look.place) * kCupWidth * kPixelsPerUnit, 0);
}

}  // namespace

Node cups() {
  Node row = node("Cups").at(0, -5.35f).layer(layer::kCup);
  for (const Cup& look : kCups) row.add(cup(look));
  return row;
}

Node cupBanners() {
  // The cups' height is set apart from this, as -5.35 world units in cups(), so moving one row
  // means moving the other.
  Node row = node("BottomBanner").anchor(0.5f, 0).at(0, kCupsAboveFloor + kMouthHeight);
  for (const Cup& look : kCups) row.add(banner(look));
  return row;
}

// Sets the pots off from the grass.
Node cupShade() {
  return canvas("CanvasPots", cameras::kOut)
      .add(image("Black", "fx/glow").size(1500, 260).anchor(0.5f, 0).at(0, 90).tint(kBlack.withAlpha(0.45f)));
}

Node honeySplash() {
  const Emission drops{.picture = "fx/dot",
      .burst = 7,
      .duration = 0.1f,
      .lifetime = {0.35f, 0.55f},
      .size = {8, 15},
      .endScale = 0.5f,
      .speed = {260, 460},
      .direction = {62, 118},
      .area = {50, 0},
      .gravity = {0, -1500},
      .colors = {rgb(0xffc93a), rgb(0xf7a823), rgb(0xffe27a)},
      .fadeOut = 0.2f};
  const Clip leap = Clip("splash", 0.4f)
                        .scaleX("Mouth/Crown", {{0, 0.5f}, {0.15f, 0.9f, Ease::OutQuad}, {0.4f, 1}})
                        .scaleY("Mouth/Crown", {{0, 0}, {0.13f, 1.1f, Ease::OutQuad}, {0.4f, 0, Ease::InQuad}})
                        .alpha("Mouth/Crown", {{0.3f, 1}, {0.4f, 0}});
  // Pot's splash offset, turned into pixels, is taken off the mouth's height here. A change to
  // that offset therefore needs no change in this template.
  const Vec2 mouth = Vec2(0, kMouthHeight) - Pot::kSplashOffset * kPixelsPerUnit;
  return animated(
      node("Splash", node("Mouth", image("Crown", "cups/splash"), particles("Drops", drops)).at(mouth)), {leap});
}
