#include "content/aiming/pieces.h"
#include "content/ui/kit.h"
#include "engine/build/pieces.h"

namespace {

constexpr Vec2 kCover{760, 1700};  // the tallest screen, wherever the overlay is moved to
constexpr Color kDim = rgb(0x1e0f05, 0.55f);
// Below the screen's middle, where the map keeps the player's next level, and above the chest's button: the bear
// covers only levels already won.
constexpr Vec2 kPeopleOnMap{0, -310};
constexpr Vec2 kSpeechBox{420, 140};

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

// The bear speaks from a dimmed screen, as in every lesson; whatever should stay in reach is put above it.
Node peopleBG() {
  return sheet("PeopleBG", kDim).size(kCover).add(ui::speech("people", "", kSpeechBox).at(kPeopleOnMap));
}
// clang-format on
