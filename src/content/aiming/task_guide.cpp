#include "content/aiming/pieces.h"
#include "content/ui/kit.h"
#include "engine/build/pieces.h"

namespace {

constexpr Vec2 kCover{760, 1700};  // the tallest screen, wherever the overlay is moved to
constexpr Color kDim = rgb(0x1e0f05, 0.55f);
constexpr Vec2 kPeopleOnMap{20, 40};
constexpr Vec2 kBearAt{-80, -60};
constexpr Vec2 kBubbleAt{150, 70};
constexpr Vec2 kWordsAt{8, 14};  // the middle of the bubble without its tail
constexpr Vec2 kWordsSize{290, 110};
constexpr float kWordsPixels = 34;

}  // namespace

// clang-format off
// The hand taps towards its tip, where a ripple spreads.
Node fingerTip() {
  const Clip tapping = Clip("tap", 1.1f).looping()
      .x("Hand", {{0, 22}, {0.35f, 0, Ease::InQuad}, {0.55f, 0}, {1.1f, 22}})
      .y("Hand", {{0, -22}, {0.35f, 0, Ease::InQuad}, {0.55f, 0}, {1.1f, -22}})
      .scale("Hand", {{0, 1}, {0.35f, 0.9f}, {0.55f, 0.9f}, {1.1f, 1}})
      .scale("Ripple", {{0, 0.3f}, {0.35f, 0.3f}, {1, 1.5f}})
      .alpha("Ripple", {{0, 0}, {0.35f, 0}, {0.42f, 1}, {1, 0}});

  return animated(node("FingerTip", image("Hand", "guide/hand"), image("Ripple", "guide/ripple")), {tapping});
}

// The bear speaks from a dimmed screen; whatever should stay in reach is put above it.
Node peopleBG() {
  const TextStyle words{.size = kWordsPixels, .color = ui::kInk, .lineSpacing = 1.1f};
  return sheet("PeopleBG", kDim).size(kCover).add(
      node("people",
          ui::breathing(image("Bear", "bear/teacher"), 0.03f).at(kBearAt),
          image("TextShow", "guide/bubble").at(kBubbleAt).add(text("Text", "", words).size(kWordsSize).at(kWordsAt)))
          .at(kPeopleOnMap));
}
// clang-format on
