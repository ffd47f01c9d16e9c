/*
 * Builds the cover shown while loading, with a dancing bear and a ring of bubbles, in one variant
 * for scene changes and one for the start screen. Both share cover() and differ in the ring they
 * pass and in the panel's flags.
 */
#include "content/shell/pieces.h"
#include "content/ui/kit.h"
#include "engine/animation/clip.h"
#include "shell/loading_panel.h"

namespace {

Clip dancing() {
  // The bear sways once and bounces twice per loop, and each curve ends on its first value, so the
  // loop is seamless. The bear's pivot at its bottom edge keeps its feet in place.
  return Clip("dance", 1.2f)
      .looping()
      .rotation("Bear", {{0, -4}, {0.6f, 4}, {1.2f, -4}})
      .scaleY("Bear", {{0, 0.97f}, {0.3f, 1.03f}, {0.6f, 0.97f}, {0.9f, 1.03f}, {1.2f, 0.97f}});
}

// The panel switches the clip of its first child on and off.
Node cover(Node spinner) {
  Node scene = node("Scene", image("Honeycomb", "start/honeycomb").takesInput(),
      ui::icon("Rays", "ui/rays", 900).tint(kWhite.withAlpha(0.45f)).at(0, 20),
      image("Logo", "start/logo").scale(0.6f).at(0, 410), image("Bear", "bear/happy").pivot(0.5f, 0).at(0, -170),
      ui::label("Text", "Loading...", ui::outlined(48), 400).at(0, -430));
  // The animated scene has to stay the first child; the spinner comes after it.
  return ui::fullScreen("loadingPanel").add(animated(std::move(scene), {dancing()}), spinner.at(0, -290));
}

Node bubbleRing() { return image("loadingCircle", "start/bubble_ring"); }

}  // namespace

Node loadingCover() { return cover(ui::spinning(bubbleRing(), 1.6f)).with<loadingPanel>(); }

Node startScreenCover() {
  // The ring is passed without ui::spinning, so nothing in this tree turns it.
  return cover(bubbleRing()).with<loadingPanel>([](loadingPanel& panel) {
    panel.dontDestroy = true;
    panel.isAutoFadeOut = false;
  });
}
