#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace engine {

// One drawable as one camera shows it.
struct DrawItem {
  const Drawable* drawable;
  int view;  // index into the list's views
  int sortingLayer;
  int sortingOrder;
  Color inherited;  // from the groups and locked buttons above it
  Rect clip;        // on the screen
};

// What is on the screen, from back to front.
struct DrawList {
  struct View {
    Ref<Camera> camera;  // empty for the last one, which shows the canvases that have none
    Affine toScreen;
  };

  std::vector<View> views;
  std::vector<DrawItem> items;

  static DrawList ofEverything();
  // Only what the pointer can hit, seen or not.
  static DrawList ofInputTakers();
};

}  // namespace engine
