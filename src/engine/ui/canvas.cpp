/*
 * Fits root canvases to the screen and converts between object positions and screen points.
 * Canvases are noted when enabled and refitted by fitCanvases(). The outermost canvas above an
 * object decides which camera, if any, the conversion uses.
 */
#include "engine/ui/canvas.h"

#include "engine/core/steps.h"
#include "engine/input/input.h"

namespace engine {
namespace {

std::vector<Ref<Canvas>> knownCanvases;

Ref<Canvas> outermostCanvas(const Object& object) {
  // The recursion asks the ancestors first, so an object's own canvas counts only when none lies
  // above it.
  const Ref<Canvas> above = object.parent() ? outermostCanvas(*object.parent()) : nullptr;
  return above ? above : object.get<Canvas>();
}

// Empty for an object that lies in pixels.
Ref<Camera> cameraShowing(const Object& object) {
  if (const Ref<Canvas> canvas = outermostCanvas(object)) return canvas->camera();
  for (const Ref<Camera>& camera : Camera::all()) {
    if (camera->layers & layerMask(object.layer())) return camera;
  }
  return Camera::main();
}

}  // namespace

void Canvas::camera(Ref<Camera> value) {
  camera_ = value;
  fit();
}

void Canvas::fit() {
  if (outermostCanvas(object()) != this) return;
  // The camera's size is half its view's height: size 5 on a screen 1000 pixels high makes a pixel
  // 0.01 units.
  const float unitsPerPixel = camera_ ? 2 * camera_->size / screen::size().y : 1;
  object().size(screen::size());
  // Dividing by the parent's world scale cancels it out.
  object().scale(unitsPerPixel / (object().parent() ? object().parent()->worldScale() : Vec2{1}));
  object().position(camera_ ? camera_->object().position() : screen::size() * 0.5f);
}

void Canvas::onEnable() {
  if (std::ranges::find(knownCanvases, Ref(*this)) == knownCanvases.end()) knownCanvases.emplace_back(*this);
  fit();
}

void steps::fitCanvases() {
  // Drops canvases that are gone before the loop calls through them.
  std::erase_if(knownCanvases, [](const Ref<Canvas>& canvas) { return !canvas; });
  for (const Ref<Canvas>& canvas : knownCanvases) canvas->fit();
}

Vec2 screenPointOf(const Object& object) {
  const Ref<Camera> camera = cameraShowing(object);
  return camera ? camera->worldToScreen(object.position()) : object.position();
}

Vec2 screenToWorldFor(const Object& object, Vec2 screenPoint) {
  const Ref<Camera> camera = cameraShowing(object);
  return camera ? camera->screenToWorld(screenPoint) : screenPoint;
}

}  // namespace engine
