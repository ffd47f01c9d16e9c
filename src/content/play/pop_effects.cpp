/*
 * Builds three short effects: the burst of an ordinary bubble, the burst of a soap bubble, and the
 * score that floats up. Each burst is one node with four emitters that start together and differ
 * in lifetime, so the flash goes first and the small pieces linger. The bursts are sized in world
 * units, while the score is animated in pixels.
 */
#include "common/prelude.h"
#include "content/play/effects.h"
#include "content/ui/style.h"
#include "engine/build/pieces.h"

// "Juice" is tinted with the colour of the bubble.
Node popBurst() {
  // Flash and ring share this order, juice is drawn one above and sparks two above, so the light
  // never covers the pieces.
  constexpr int kOrder = 20;
  const Emission flash{.picture = "fx/glow",
      .burst = 1,
      .duration = 0.1f,
      .lifetime = 0.2f,
      .size = 1.2f,
      .startScale = 0.6f,
      .colors = {kWhite.withAlpha(0.9f)},
      .fadeOut = 0.8f};
  const Emission ring{.picture = "fx/ring",
      .burst = 1,
      .duration = 0.1f,
      .lifetime = 0.28f,
      .size = 1.15f,
      .startScale = 0.45f,
      .fadeOut = 0.7f};
  // No colours are given here because the tint comes from outside, found under the node name
  // "Juice".
  const Emission juice{.picture = "fx/dot",
      .burst = 9,
      .duration = 0.1f,
      .lifetime = {0.35f, 0.6f},
      .size = {0.11f, 0.22f},
      .endScale = 0.3f,
      .speed = {1.8f, 4},
      .radius = 0.15f,
      .gravity = {0, -6},
      .drag = 3,
      .fadeOut = 0.25f};
  const Emission sparks{.picture = "fx/spark",
      .burst = 3,
      .duration = 0.1f,
      .lifetime = {0.3f, 0.5f},
      .size = {0.22f, 0.38f},
      .endScale = 0.1f,
      .speed = {1, 2.4f},
      .drag = 3,
      .spin = {-200, 200}};
  return node("Vfx_Boom (2)", particles("Flash", flash).order(kOrder), particles("Ring", ring).order(kOrder),
      particles("Juice", juice).order(kOrder + 1), particles("Sparks", sparks).order(kOrder + 2));
}

// A soap bubble is not burst like the others: its film flashes in rainbow tints and leaves a few small bubbles
// that drift up.
Node soapBurst() {
  constexpr int kOrder = 20;
  // One palette for the ring and the flecks, so that both read as the same film.
  const std::vector<Color> film = {rgb(0xff9ad5), rgb(0x8fe8ff), rgb(0xc9a6ff), rgb(0xfff3a0)};
  const Emission flash{.picture = "fx/glow",
      .burst = 1,
      .duration = 0.1f,
      .lifetime = 0.25f,
      .size = 1.3f,
      .startScale = 0.5f,
      .colors = {rgb(0xe8f8ff).withAlpha(0.8f)},
      .fadeOut = 0.8f};
  // Two rings with different sizes and lifetimes spread apart instead of lying on each other: at
  // the extremes they start at 0.69 and 0.88 across (1.25 and 1.6 times 0.55).
  const Emission ring{.picture = "fx/ring",
      .burst = 2,
      .duration = 0.1f,
      .lifetime = {0.3f, 0.42f},
      .size = {1.25f, 1.6f},
      .startScale = 0.55f,
      .colors = film,
      .fadeOut = 0.7f};
  const Emission flecks{.picture = "fx/spark",
      .burst = 8,
      .duration = 0.1f,
      .lifetime = {0.3f, 0.5f},
      .size = {0.14f, 0.26f},
      .endScale = 0.2f,
      .speed = {2.2f, 3.6f},
      .radius = 0.3f,
      .drag = 4,
      .spin = {-240, 240},
      .colors = film};
  // Gravity points upwards here, which makes the bubblets rise, and the drag keeps them slow.
  const Emission bubblets{.picture = "bubbles/ball_soap",
      .burst = 7,
      .duration = 0.1f,
      .lifetime = {0.7f, 1.1f},
      .size = {0.16f, 0.32f},
      .startScale = 0.4f,
      .speed = {0.8f, 1.8f},
      .radius = 0.25f,
      .gravity = {0, 1.6f},
      .drag = 2.5f,
      .fadeIn = 0.1f,
      .fadeOut = 0.45f};
  return node("Vfx_Soap", particles("Flash", flash).order(kOrder), particles("Film", ring).order(kOrder),
      particles("Flecks", flecks).order(kOrder + 1), particles("Bubblets", bubblets).order(kOrder + 2));
}

// Its own sorting keeps it in front of the splashes.
Node scorePopup() {
  // The empty path is the popup's root. Scaling the root while moving "Text" keeps the two tracks
  // on separate nodes. The text is fully faded at 0.95, before the clip ends at 1.
  const Clip rise = Clip("rise", 1)
                        .scale("", {{0, 0.3f}, {0.22f, 1, Ease::OutBack}})
                        .y("Text", {{0, 0}, {1, 78, Ease::OutQuart}})
                        .alpha("Text", {{0.6f, 1}, {0.95f, 0}});
  return animated(node("PopupScore", text("Text", "", ui::outlined(44))), {rise}).with<Canvas>().order(1);
}
