/*
 * Builds the card that slides across at the start to show the goal, and the stand that holds the
 * four banner templates. The card is a world sprite, and its pixel-sized content is scaled down to
 * fit it. Everything is sorted on the interface layer.
 */
#include "common/layers.h"
#include "content/progress/level_hud.h"
#include "content/progress/pieces.h"
#include "engine/render/particles.h"
#include "progress/goal_banner.h"

namespace {

constexpr int kCardOrder = 500;
constexpr int kContentOrder = kCardOrder + 10;  // above the card even after the stand has lifted that
// Both the card's starting place and the clip's first key, so it does not flash in the middle
// beforehand.
constexpr float kOffScreen = 8;

Node onCard(Node content) { return content.order(kContentOrder, sorting::kUiLayer); }

Clip slideThrough() {
  // In by 0.5, still until 2.45, out on the other side by 2.9.
  return Clip("pass", 3)
      .x("Card", {{0, kOffScreen}, {0.5f, 0, Ease::OutBack}, {2.45f, 0}, {2.9f, -kOffScreen, Ease::InBack}})
      .rotation("Card", {{0, -8}, {0.45f, 2}, {0.8f, 0}, {2.45f, 0}, {2.9f, 8}});
}

}  // namespace

Node goalBanner(std::string_view picture, std::string goal) {
  // Autoplay is off, so the sparkles must be started separately from the slide.
  const Emission sparkles{.picture = "fx/spark",
      .rate = 16,
      .duration = 1.5f,
      .delay = 0.4f,
      .autoplay = false,
      .lifetime = {0.5f, 0.9f},
      .size = {0.25f, 0.5f},
      .area = {6.6f, 3},
      .spin = {-90, 90},
      .colors = {kWhite, ui::kGold},
      .fadeIn = 0.3f};
  // clang-format off
  return animated(node("GoalBanner",
      sprite("Card", "progress/goal_card").order(kCardOrder, sorting::kUiLayer).at(kOffScreen, 0).add(
          node("Content",
              onCard(image("Picture", picture, {270, 180})).at(-154, 9),
              onCard(text("Caption", "Your goal", ui::softInk(28))).at(138, 78),
              onCard(text("Text", std::move(goal), ui::wrapped(ui::ink(46)))).size(290, 130).at(138, -6))
          .scale(1 / kPixelsPerUnit)),
      particles("Sparkles", sparkles).order(kContentOrder + 1, sorting::kUiLayer)), {slideThrough()});
  // clang-format on
}

Node goalBannerStand() {
  return node("GameTargetBanner").at(0, 0.6f).with<TargetBannerContral>([](TargetBannerContral& stand) {
    stand.Banner1 = kRescueBanner;
    stand.Banner2 = kTopBanner;
    stand.Banner3 = kClearBanner;
    stand.Banner4 = kCollectBanner;
  });
}
