#include "common/layers.h"
#include "content/scenes/scenes.h"
#include "content/services/pieces.h"
#include "content/shell/pieces.h"
#include "engine/build/pieces.h"

// The tools come first: the start screen calls on them as soon as it is created.
std::vector<Node> loadingScene() {
  std::vector<Node> scene;
  scene.push_back(toolsRoot());
  scene.push_back(camera(cameras::kMain, 5, 0).tag("MainCamera"));
  scene.push_back(startScreenCanvas());
  scene.push_back(pageReader());
  return scene;
}
