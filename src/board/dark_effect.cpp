/*
 * Refills the camera's Spotlights from the item list on every late frame, and empties its circles
 * when disabled.
 */
#include "board/dark_effect.h"

#include "engine/render/camera.h"

void DarkEffect::onDisable() {
  // Plain get, so that disabling does not add a Spotlights just to clear it.
  if (const Ref<Spotlights> lights = object().get<Spotlights>()) lights->circles.clear();
}

void DarkEffect::onLateFrame() {
  const Ref<Camera> camera = object().get<Camera>();
  Spotlights& lights = *object().getOrAdd<Spotlights>();
  lights.darkness = _darkColor;
  lights.softness = float(_smoothLength);
  lights.circles.clear();
  for (const Item& item : _items) {
    if (item.target) lights.circles.push_back({camera->worldToScreen(item.target->position()), float(item.radius)});
  }
}
