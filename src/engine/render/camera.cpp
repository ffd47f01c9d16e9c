/*
 * Keeps a list of the cameras that are enabled now and answers from it which is the main one, in
 * what order they draw and which objects are in view. A camera joins the list in onEnable and
 * leaves it in onDisable, so the list never holds a disabled one. The conversions between screen
 * and world scale by the screen's height alone, so a wider screen shows more world at the same
 * size.
 */
#include "engine/render/camera.h"

#include "engine/core/lifecycle.h"
#include "engine/core/scene.h"
#include "engine/core/steps.h"
#include "engine/input/input.h"
#include "engine/render/drawable.h"

namespace engine {
namespace {

constexpr std::string_view kMainTag = "MainCamera";

std::vector<Ref<Camera>> runningCameras;

}  // namespace

Ref<Camera> Camera::main() {
  for (const Ref<Camera>& camera : runningCameras) {
    if (camera->object().tag() == kMainTag) return camera;
  }
  // While a scene is being created, its camera may be further down the tree than whoever asks.
  const std::vector<Ref<Object>> tagged = findObjectsTagged(kMainTag);
  // The tagged object may carry no camera, and then the result is empty too.
  return tagged.empty() ? nullptr : tagged.front()->get<Camera>();
}

std::vector<Ref<Camera>> Camera::all() {
  std::vector<Ref<Camera>> sorted = runningCameras;
  // Stable, so cameras of equal order draw in the order in which they were enabled.
  std::ranges::stable_sort(sorted, {}, [](const Ref<Camera>& camera) { return camera->order; });
  return sorted;
}

Affine Camera::toScreen() const {
  const float pixelsPerUnit = screen::size().y / (2 * size);
  // With a size of 5 on a screen 1000 pixels high, a unit is 100 pixels, and the object's position
  // lands in the middle of the screen. screenToWorld is the exact inverse, so change both
  // together.
  return {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, screen::size() * 0.5f - object().position() * pixelsPerUnit};
}

Vec2 Camera::screenToWorld(Vec2 screenPoint) const {
  return object().position() + (screenPoint - screen::size() * 0.5f) * (2 * size / screen::size().y);
}

Vec2 Camera::worldToScreen(Vec2 worldPoint) const { return toScreen().point(worldPoint); }

Rect Camera::view() const { return {screenToWorld(Vec2{0}), screenToWorld(screen::size())}; }

void Camera::onEnable() { runningCameras.emplace_back(*this); }
void Camera::onDisable() { std::erase(runningCameras, Ref(*this)); }

void steps::checkVisibility() {
  Lifecycle::updateVisibility([](const Object& object) {
    const Ref<Sprite> sprite = object.get<Sprite>();
    return sprite && sprite->running() && std::ranges::any_of(runningCameras, [&](const Ref<Camera>& camera) {
      // One and the same camera must both draw the object's layer and overlap the sprite's bounds.
      return camera->layers & layerMask(object.layer()) && camera->view().overlaps(sprite->bounds());
    });
  });
}

}  // namespace engine
