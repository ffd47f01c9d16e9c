// The window turns the desktop's keys into the game's own, and leaves the rest alone.

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/render/window.h"
#include "support/engine_fixture.h"

namespace {

void push(Uint32 type, SDL_Keycode code, bool repeat = false) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.sym = code;
  SDL_PushEvent(&event);
}

TEST(Window, DesktopKeysReachTheGameAsItsOwnKeys) {
  Window window(Window::Kind::Hidden, "Popcomb");
  // Each of two desktop keys for one game key is pressed or let go, so that each is seen on its own in one tick.
  const struct {
    Uint32 type;
    SDL_Keycode code;
    char key;
    bool repeat = false;
  } mapped[] = {{SDL_KEYDOWN, SDLK_ESCAPE, kBackKey}, {SDL_KEYUP, SDLK_AC_BACK, kBackKey},
      {SDL_KEYDOWN, SDLK_RETURN, kEnterKey}, {SDL_KEYUP, SDLK_KP_ENTER, kEnterKey},
      {SDL_KEYDOWN, SDLK_BACKSPACE, kEraseKey, true},  // held, it goes on erasing
      {SDL_KEYDOWN, SDLK_a, 'a'}, {SDL_KEYUP, SDLK_z, 'z'}};
  for (const auto& press : mapped) push(press.type, press.code, press.repeat);
  push(SDL_KEYDOWN, SDLK_m, true);  // other held keys' repeats are no new presses
  push(SDL_KEYDOWN, SDLK_F1);
  push(SDL_KEYDOWN, SDLK_0);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  window.run();  // takes every waiting event, then runs one tick and stops

  for (const auto& press : mapped) {
    const bool down = press.type == SDL_KEYDOWN;
    EXPECT_TRUE(down ? input::keyPressed(press.key) : input::keyReleased(press.key)) << "SDL key " << press.code;
  }
  EXPECT_FALSE(input::keyReleased(kEraseKey));
  EXPECT_FALSE(input::keyPressed('z'));
  EXPECT_FALSE(input::keyPressed('m'));
  EXPECT_FALSE(input::keyPressed('0')) << "digits are not the game's keys";
  runtime::shutDown();
}

}  // namespace
