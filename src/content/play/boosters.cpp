/*
 * Builds the fireball and rainbow booster effects and the backgrounds that go with them while
 * armed. Code elsewhere starts and stops the parts, partly by their position among their siblings,
 * so children must not be reordered, added or dropped lightly. The backgrounds pair a sprite that
 * is never drawn itself with particles that wait to be played.
 */
#include "common/layers.h"
#include "common/prelude.h"
#include "content/play/effects.h"
#include "content/play/pieces.h"
#include "engine/build/pieces.h"

namespace {

// The fireball's parts use orders from 2 below this to 1 above, so the whole effect stays over the
// launcher's bubble.
constexpr int kFireOrder = sorting::kLauncherBubbleOrder + 10;

std::vector<Color> fireColors() { return {rgb(0xffe14a), rgb(0xffa11e), rgb(0xff5a1c)}; }

std::vector<Color> rainbowColors() {
  return {rgb(0xff6a5e), rgb(0xffa63a), rgb(0xffe14a), rgb(0x7fe04a), rgb(0x55b9ff), rgb(0xc583ff)};
}

// It only holds the picture that fills the screen while the booster is armed.
Node sky(std::string name, std::string_view picture) {
  // The disabled sprite keeps its picture loaded and available without drawing it here.
  return sprite(std::move(name), picture).adjust<Sprite>([](Sprite& holder) { holder.enabled(false); });
}

// Drifts up through the whole view.
Node motes(std::string name, std::string picture, Spread size, Spread speed, std::vector<Color> colors) {
  // Directions of 75 to 105 degrees lean at most 15 to either side of straight up. At 22 a second
  // and at most 1.8 s of life, about 40 motes are alive at once. Since autoplay is off, they have
  // to be started from outside.
  const Emission drift{.picture = std::move(picture),
      .rate = 22,
      .loop = true,
      .autoplay = false,
      .lifetime = {1, 1.8f},
      .size = size,
      .endScale = 0.4f,
      .speed = speed,
      .direction = {75, 105},
      .area = {7.6f, 13},
      .spin = {-90, 90},
      .colors = std::move(colors),
      .fadeIn = 0.25f};
  return particles(std::move(name), drift).order(-3);
}

}  // namespace

// The first three children of "BG" burn in the launcher; the launch puts them out and lights the rest.
Node fireballEffect() {
  const Emission embers{.picture = "fx/dot",
      .rate = 14,
      .loop = true,
      .lifetime = {0.4f, 0.8f},
      .size = {0.05f, 0.1f},
      .endScale = 0.3f,
      .speed = {0.8f, 1.6f},
      .direction = {70, 110},
      .radius = 0.35f,
      .colors = fireColors()};
  // The high rate is balanced by a short life: 120 a second for at most 0.34 s makes about 41
  // puffs.
  const Emission tail{.picture = "fx/puff",
      .rate = 120,
      .loop = true,
      .lifetime = {0.2f, 0.34f},
      .size = {0.55f, 0.8f},
      .endScale = 0.1f,
      .speed = {0, 1},
      .radius = 0.14f,
      .rotation = {0, 360},
      .colors = fireColors(),
      .trail = true};
  const Emission sparks{.picture = "fx/spark",
      .rate = 60,
      .loop = true,
      .lifetime = {0.25f, 0.5f},
      .size = {0.15f, 0.3f},
      .endScale = 0.2f,
      .speed = {1, 3},
      .colors = {rgb(0xfff0a0)},
      .trail = true};
  // Both curves end on the value they start with, so the loop shows no jump.
  const Clip flicker = Clip("flicker", 0.5f)
                           .looping()
                           .scaleY("BG/Flame", {{0, 1}, {0.12f, 1.12f}, {0.25f, 0.96f}, {0.38f, 1.08f}, {0.5f, 1}})
                           .rotation("BG/Flame", {{0, -4}, {0.25f, 4}, {0.5f, -4}});
  // clang-format off
  return animated(node("Fireball",
      sprite("BG", "boosters/fire").order(kFireOrder).add(
          sprite("Flame", "boosters/flame").order(kFireOrder - 1),
          sprite("Heat", "fx/glow").scale(1.8f).tint(rgb(0xffa11e, 0.8f)).order(kFireOrder - 2),
          particles("Embers", embers).order(kFireOrder + 1),
          particles("Tail", tail).order(kFireOrder - 1).inactive(),
          particles("Sparks", sparks).order(kFireOrder + 1).inactive())),
      {flicker});
  // clang-format on
}

// Its parts are put in order when it is loaded.
Node rainbowEffect() {
  const Emission stars{.picture = "fx/star",
      .rate = 45,
      .loop = true,
      .lifetime = {0.35f, 0.6f},
      .size = {0.12f, 0.24f},
      .endScale = 0.2f,
      .speed = {0.6f, 1.4f},
      .radius = 0.25f,
      .spin = {-200, 200},
      .colors = rainbowColors(),
      .trail = true};
  // A full turn at linear speed ends where it began, so the loop runs on evenly. Only the swirl
  // turns; the glass over it stays still.
  const Clip spin = Clip("spin", 1.5f).looping().rotation("Swirl", {{0, 0}, {1.5f, -360, Ease::Linear}});
  return animated(node("Rainbow", sprite("Swirl", "boosters/rainbow_swirl"), sprite("Glass", "boosters/rainbow_glass"),
                      sprite("Glow", "fx/glow").scale(1.2f), particles("Stars", stars)),
      {spin});
}

// The last two children of the fire's set are never played.
std::vector<Node> boosterSkies() {
  // clang-format off
  return {
      node("Vfx_FireBall_Bg",
          motes("Embers", "fx/dot", {0.05f, 0.13f}, {1, 2.6f}, fireColors()),
          node("Reserve"),
          sky("vfx_effect_01_bg", "boosters/fire_sky")),
      node("Vfx_ColorBall",
          node("Stars", motes("Stars", "fx/star", {0.1f, 0.22f}, {0.2f, 0.6f}, rainbowColors())),
          node("Vfx_ColorBall_Bg",
              sky("Vfx_ColorBall_Bg", "boosters/rainbow_sky"),
              motes("Twinkles", "fx/spark", {0.15f, 0.35f}, 0, {kWhite})))};
  // clang-format on
}
