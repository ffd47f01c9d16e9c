#pragma once

#include "engine/render/camera.h"

namespace engine {

// The root of an interface tree. Its rectangle is the screen and its local unit one screen pixel. It lies over its
// camera's view, in that camera's world units; while it has none it lies in pixels and is drawn over every camera.
// A canvas below another one only gives its branch a sorting of its own.
class Canvas final : public Component {
 public:
  int sortingLayer = 0;
  int sortingOrder = 0;

  Ref<Camera> camera() const { return camera_; }
  void camera(Ref<Camera> value);

  // Follows the camera. The engine does this after every frame.
  void fit();

 private:
  void onEnable() override;

  Ref<Camera> camera_;
};

// Settings for a whole branch. They are independent and inherited: opacity 0 still blocks input.
class Group final : public Component {
 public:
  float opacity = 1;
  bool interactable = true;
  bool blocksInput = true;
};

// Cuts everything below it, and the pointer's hits there, to its object's rectangle.
class Mask final : public Component {};

// Where an object's pivot is on the screen, and the other way round, through the camera that shows it.
Vec2 screenPointOf(const Object& object);
Vec2 screenToWorldFor(const Object& object, Vec2 screenPoint);

}  // namespace engine
