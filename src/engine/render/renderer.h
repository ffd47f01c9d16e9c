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

  // What one picture took, to compare drawing it with other ways of drawing the same.
  struct Tally {
    int triangles = 0;
    int batches = 0;
    double pixels = 0;          // covered, overdraw counted
    double loadingSeconds = 0;  // pictures read and prepared for the graphics card for the first time
  };

  void draw();
  const Tally& lastPicture() const;
  Bitmap readPixels() const;

  // From the output's pixels, counted from its top left, to the screen that the game sees.
  Vec2 outputToScreen(Vec2 pixel) const;

  // Whether pictures that are not drawn yet are still being read ahead.
  bool readingAhead() const;

  // After the graphics card has lost its textures.
  void forgetTextures();
  int texturesHeld() const;

 private:
  class Batch;

  SDL_Renderer* target_;
  std::unique_ptr<Batch> batch_;
};

}  // namespace engine
