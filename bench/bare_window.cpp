// A bare SDL window that shows one picture, to measure the start and memory of the game against.
#include <SDL.h>
#include <unistd.h>

#include <string_view>

#include "offscreen.h"

int main(int argc, char** argv) {
  constexpr int kFiguresFile = 3;
  const bench::Offscreen screen;
  SDL_SetRenderDrawColor(screen.renderer(), 0x2b, 0x17, 0x0e, 0xff);
  SDL_RenderClear(screen.renderer());
  SDL_RenderPresent(screen.renderer());
  const std::string_view shown = "{}\n";
  if (write(kFiguresFile, shown.data(), shown.size()) < 0) return 1;
  // Some more pictures, for the memory that showing takes.
  const int more = argc > 1 ? std::atoi(argv[1]) : 0;
  for (int picture = 0; picture < more; ++picture) {
    SDL_RenderClear(screen.renderer());
    SDL_RenderPresent(screen.renderer());
  }
  return 0;
}
