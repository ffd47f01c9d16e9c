/*
 * Slides a card down from the top edge, keeps it in view and slides it out again, after which the
 * whole canvas is removed; a new notice replaces an earlier one.
 */
#include "kits/device/store_notice.h"

#include "engine/animation/tween.h"
#include "engine/build/pieces.h"
#include "engine/core/scene.h"

namespace kits {
namespace {

using namespace engine;

constexpr const char* kName = "SimulatedStoreLink";
constexpr int kOrder = 1100;
constexpr float kShownSeconds = 2.5f;
constexpr float kSlideSeconds = 0.3f;
// Both offsets count from the middle of the top edge, so 80 lies above the screen and -90 inside
// it.
constexpr Vec2 kAboveScreen{0, 80};
constexpr Vec2 kInView{0, -90};

Node notice(const std::string& link) {
  const TextStyle address{.size = 22, .color = rgb(0x5a6f9c), .typeface = Typeface::ExtraBold};
  return image("Notice", "ads/card", {700, 140})
      .anchor(0.5f, 1)
      .at(kAboveScreen)
      .add(text("Title", "Simulated store page", {.size = 32, .color = rgb(0x2c3a63)}).size(620, 44).at(0, 24),
          text("Link", link, address).size(640, 32).at(0, -18));
}

}  // namespace

void showStoreNotice(const std::string& link) {
  if (const Ref<Object> earlier = findObject(kName)) {
    earlier->active(false);
    earlier->remove();
  }
  const Ref<Object> root = assemble(canvas(kName, "", kOrder).add(notice(link)));
  root->keepAcrossScenes();
  const Ref<Object> card = root->at("Notice");
  tween::moveAnchored(card, kInView, kSlideSeconds).ease(Ease::OutBack).then([root, card] {
    // The delay follows the slide in, so the notice lasts 0.3 + 2.5 + 0.3, about 3.1 seconds in
    // all.
    tween::moveAnchored(card, kAboveScreen, kSlideSeconds).delay(kShownSeconds).then([root] { root->remove(); });
  });
}

}  // namespace kits
