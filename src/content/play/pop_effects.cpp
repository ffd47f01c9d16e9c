#include "common/prelude.h"
#include "content/play/effects.h"
#include "content/ui/style.h"
#include "engine/build/pieces.h"

// "Juice" is tinted with the colour of the bubble.
Node popBurst() {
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

// Its own sorting keeps it in front of the splashes.
Node scorePopup() {
  const Clip rise = Clip("rise", 1)
                        .scale("", {{0, 0.3f}, {0.22f, 1, Ease::OutBack}})
                        .y("Text", {{0, 0}, {1, 78, Ease::OutQuart}})
                        .alpha("Text", {{0.6f, 1}, {0.95f, 0}});
  return animated(node("PopupScore", text("Text", "", ui::outlined(44))), {rise}).with<Canvas>().order(1);
}
