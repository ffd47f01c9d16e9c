#pragma once

struct SDL_Window;
struct SDL_Renderer;

namespace bench {

// A hidden window of the game's screen size, opened as the game opens its own without a display.
class Offscreen {
 public:
  Offscreen();
  ~Offscreen();
  Offscreen(const Offscreen&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  // Shows what was drawn and waits until the graphics have really drawn it.
  void finish();

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace bench
