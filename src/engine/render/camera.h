#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics.h"

namespace engine {

// An orthographic view of the whole screen, centred on its object. Cameras draw over each other by rising order.
class Camera final : public Component {
 public:
  float size = 5;  // half the visible height, in world units
  int order = 0;
  LayerMask layers = kAllLayers;
  std::optional<Color> background;

  // The running camera whose object is tagged "MainCamera", or an empty Ref.
  static Ref<Camera> main();
  // Every running camera, in drawing order.
  static std::vector<Ref<Camera>> all();

  Vec2 screenToWorld(Vec2 screenPoint) const;
  Vec2 worldToScreen(Vec2 worldPoint) const;
  Affine toScreen() const;
  Rect view() const;

 private:
  void onEnable() override;
  void onDisable() override;
};

// On a camera's object: darkens all that is drawn up to and with that camera, except inside soft circles.
// Without a circle it darkens nothing.
class Spotlights final : public Component {
 public:
  struct Circle {
    Vec2 centre;  // screen pixels from the bottom left
    float radius;
    bool operator==(const Circle&) const = default;
  };

  std::vector<Circle> circles;
  Color darkness = kBlack.withAlpha(0.7f);
  float softness = 20;  // pixels
};

}  // namespace engine
