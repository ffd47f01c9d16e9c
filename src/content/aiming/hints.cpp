#include "aiming/booster_overlay.h"
#include "content/aiming/pieces.h"
#include "content/play/launcher_places.h"
#include "content/ui/kit.h"
#include "engine/build/pieces.h"

// clang-format off
// It lies over the cups: low enough for a tap on it not to shoot, and above the booster buttons.
Node boosterOverlay() {
  const Clip arrive = Clip("arrive", 0.35f).scale("", {{0, 0.6f}, {0.35f, 1, Ease::OutBack}});

  return animated(ui::pill("BoostMask", {600, 104}).at(0, -478).add(
      ui::breathing(node("TypeIcon", image("type", "ui/booster_rainbow", {112, 112})).at(-238, 4)),
      image("BoostText", "aim/caption_rainbow").at(8, 0),
      ui::roundButton("Btn", ui::Tone::Pink, "ui/close", 88).at(246, 0)),
      {arrive})
      .inactive()
      .with<BoostMaskContral>([](BoostMaskContral& overlay) {
        overlay.TypeSPrite = {loadPicture("ui/booster_rainbow"), loadPicture("ui/booster_fire")};
        overlay.TypeTextSprite = {loadPicture("aim/caption_rainbow"), loadPicture("aim/caption_fire")};
      });
}

// Arrows circle the two launcher bubbles while a finger taps the waiting one.
Node swapHint() {
  constexpr float kLength = 2.8f;
  const Curve inAndOut{{0, 0}, {0.3f, 1}, {kLength - 0.4f, 1}, {kLength, 0}};
  const Clip show = Clip("show", kLength)
      .alpha("Arrows", inAndOut)
      .alpha("Finger", inAndOut)
      .rotation("Arrows", {{0.6f, -32}, {1.3f, -212}, {1.6f, -212}, {2.3f, -392}})
      .scale("Finger", {{0.35f, 1}, {0.55f, 0.8f}, {0.8f, 1}, {1.35f, 1}, {1.55f, 0.8f}, {1.8f, 1}});

  return animated(node("ChangeAni",
      sprite("Arrows", "aim/swap_arrows").tint(kTransparent).at((kNextSlot - kLauncherSlot) / 2.0f).scale(0.95f),
      sprite("Finger", "ui/finger").tint(kTransparent).at(kNextSlot - kLauncherSlot + Vec2{0.12f, -0.12f})),
      {show}).inactive();
}
// clang-format on
