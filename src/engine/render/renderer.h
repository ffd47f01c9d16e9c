#pragma once

#include <memory>

#include "engine/render/picture.h"

struct SDL_Renderer;

namespace engine {

// Draws the scene, scaled and letterboxed into whatever the SDL renderer draws on. It changes no game state.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* target);
  ~Renderer();

  void draw();
  Bitmap readPixels() const;

  // From the output's pixels, counted from its top left, to the screen that the game sees.
  Vec2 outputToScreen(Vec2 pixel) const;

  // After the graphics card has lost its textures.
  void forgetTextures();

 private:
  class Batch;

  SDL_Renderer* target_;
  std::unique_ptr<Batch> batch_;
};

}  // namespace engine
