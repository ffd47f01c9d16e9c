#pragma once

#include <memory>
#include <string>

#include "engine/render/picture.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class Renderer;

// The game on the desktop, or on a hidden surface of the screen's own size. Throws when neither can be had.
class Window {
 public:
  enum class Kind { OnDesktop, Hidden };

  Window(Kind kind, const std::string& title, const Picture& icon = {});
  ~Window();

  // Ticks and draws in real time until the game asks to quit or the window is closed.
  void run();

  // Draws the frame and shows it.
  void present();
  Bitmap screenshot();
  // Pictures held on the graphics card after the last frame drawn.
  int texturesHeld() const;

 private:
  void handle(const SDL_Event& event);
  Vec2 toScreen(int x, int y) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* target_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
