/*
 * Opens a hidden SDL window with a renderer and closes them again on destruction. The hints are
 * set before video starts, because SDL chooses its driver at that moment. Callers draw through
 * renderer() and end each picture with finish(), which blocks, so a timing around both includes
 * the graphics work.
 */
#include "offscreen.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace bench {
namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

}  // namespace

Offscreen::Offscreen() {
  // Override priority makes this win over a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no video: ") + SDL_GetError());
  window_ = SDL_CreateWindow(
      "bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  // Without a window the renderer stays null, so this one check covers both failures.
  if (!renderer_) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
}

Offscreen::~Offscreen() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Offscreen::finish() {
  SDL_RenderPresent(renderer_);
  // Reading a pixel back waits for every command before it.
  Uint32 pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer_, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

}  // namespace bench
