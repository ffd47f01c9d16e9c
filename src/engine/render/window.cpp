/*
 * Opens an SDL window, on the desktop or offscreen, and drives the game from it. The constructor
 * starts video, makes the window with its renderer and shows it when complete. run() then repeats
 * one cycle: SDL events become entries in the input queue or requests to the runtime, ticks catch
 * up with a steady clock, one picture is drawn, and the thread sleeps until the next tick is due.
 * Mouse positions go through toScreen() on their way to the queue.
 */
#include "engine/render/window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/event_queue.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// Turned into nanoseconds before the division, since whole seconds divided by the tick rate would
// truncate to zero. At 60 ticks a second this gives 16,666,666 ns.
constexpr Clock::duration kTick = std::chrono::nanoseconds(std::chrono::seconds(1)) / kTicksPerSecond;
constexpr int kMostTicksPerPicture = 4;
constexpr float kShareOfDesktop = 0.9f;
constexpr float kSmallestScale = 0.25f;

void startVideo(Window::Kind kind) {
  // Override priority beats a driver named in the environment. Like the other hints here it must
  // be set before the video subsystem starts.
  if (kind == Window::Kind::Hidden) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // On the desktop SDL turns SIGINT and SIGTERM into SDL_QUIT. A hidden run keeps the system's
  // handling, so that Ctrl-C ends it directly.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Window::Kind::Hidden ? "1" : "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;

  // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
  const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
  // A driver without a display passes when the hint asks for it, which covers the hidden kind and
  // a choice made through the environment.
  const bool unseen = (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (!started || unseen) throw std::runtime_error("no display: the game needs a desktop to open its window on");
}

glm::ivec2 openingSize() {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return screen::size();
  // The tighter direction decides, and the cap of 1 means the window is shrunk but not enlarged.
  // For a 900 by 1600 screen on a 1000 by 800 desktop, room is 1.0 and 0.45, so the window opens
  // at about 405 by 720.
  const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / screen::size();
  return screen::size() * std::min({room.x, room.y, 1.0f});
}

void setIcon(SDL_Window* window, const Bitmap& icon) {
  // The surface borrows the bitmap's bytes without writing to them. SDL_SetWindowIcon makes its
  // own copy, so the surface can be freed straight away.
  auto* pixels = const_cast<std::uint8_t*>(icon.bytes.data());
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

std::optional<char> keyOf(SDL_Keycode code) {
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return kBackKey;
  if (code == SDLK_BACKSPACE) return kEraseKey;
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) return kEnterKey;
  // SDL's letter keycodes are the lower-case ASCII codes, so the cast gives 'a' to 'z' whether or
  // not shift is held.
  if (code >= SDLK_a && code <= SDLK_z) return char(code);
  return std::nullopt;
}

}  // namespace

Window::Window(Kind kind, const std::string& title, const Picture& icon) {
  startVideo(kind);
  const bool hidden = kind == Kind::Hidden;
  const glm::ivec2 size = hidden ? glm::ivec2(screen::size()) : openingSize();
  // Asking for OpenGL at once spares SDL making the window a second time for its renderer. The window stays hidden
  // until it is whole: setting its smallest size resizes it, which would undo a resize the player made meanwhile.
  for (const Uint32 api : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
    const Uint32 flags = api | SDL_WINDOW_HIDDEN | (hidden ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // The second pass, without OpenGL, does something only if the first one got no window.
    if (!window_)
      window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  }
  // Without a window target_ stays null, so the check below catches both failures.
  if (window_) target_ = SDL_CreateRenderer(window_, -1, hidden ? 0 : SDL_RENDERER_PRESENTVSYNC);
  if (!target_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());

  const glm::ivec2 smallest = screen::size() * kSmallestScale;
  SDL_SetWindowMinimumSize(window_, smallest.x, smallest.y);
  if (icon) setIcon(window_, icon->bitmap());
  renderer_ = std::make_unique<Renderer>(target_);
  if (!hidden) SDL_ShowWindow(window_);
}

Window::~Window() {
  // Taken down in the reverse order of making: renderer_ works on target_, target_ belongs to the
  // window, and the window needs the video subsystem.
  renderer_.reset();
  SDL_DestroyRenderer(target_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::run() {
  Clock::time_point due = Clock::now();
  while (!runtime::quitRequested()) {
    // With a null argument SDL waits without removing the event, so the loop below still receives
    // it. A paused game thus blocks here instead of spinning.
    if (runtime::paused()) SDL_WaitEvent(nullptr);
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    if (runtime::paused()) continue;

    // After a stall the lost time stays lost. Being less than half a tick late costs no second tick, so that a
    // 60 Hz display gets exactly one for each picture.
    if (Clock::now() - due > kMostTicksPerPicture * kTick) due = Clock::now() - (kMostTicksPerPicture - 1) * kTick;
    const Clock::time_point behind = Clock::now() - kTick / 2;
    // At least one tick goes before each picture. At 1.4 ticks late, one tick leaves 0.4 and the
    // loop ends; at 1.6 it leaves 0.6, more than half, and a second tick follows.
    do {
      runtime::tick();
      due += kTick;
    } while (due < behind && !runtime::quitRequested());

    present();
    std::this_thread::sleep_until(due);
  }
}

void Window::present() {
  renderer_->draw();
  SDL_RenderPresent(target_);
}

Bitmap Window::screenshot() {
  // Read back before any SDL_RenderPresent, after which the contents of the back buffer are
  // undefined.
  renderer_->draw();
  return renderer_->readPixels();
}

int Window::texturesHeld() const { return renderer_->texturesHeld(); }

Vec2 Window::toScreen(int x, int y) const {
  glm::ivec2 points;
  glm::ivec2 pixels;
  SDL_GetWindowSize(window_, &points.x, &points.y);
  SDL_GetRendererOutputSize(target_, &pixels.x, &pixels.y);
  // The half aims at the middle of the point, and the ratio allows for high-density displays. In a
  // window 400 points and 800 pixels wide, x = 10 becomes pixel 21.
  return renderer_->outputToScreen((Vec2(x, y) + 0.5f) * Vec2(pixels) / Vec2(points));
}

// SDL reports the first finger as the mouse.
void Window::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return runtime::requestQuit();
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input::queue::press(toScreen(event.button.x, event.button.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input::queue::release();
      return;
    case SDL_MOUSEMOTION: return input::queue::move(toScreen(event.motion.x, event.motion.y));
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Repeats from a held key are dropped, except for erasing, so that holding backspace goes on
      // deleting.
      if (const auto key = keyOf(event.key.keysym.sym); key && (!event.key.repeat || key == kEraseKey)) {
        input::queue::key(*key, event.type == SDL_KEYDOWN);
      }
      return;
    case SDL_TEXTINPUT: return input::queue::text(event.text.text);
    // A device reset loses the textures on the graphics card, so they have to be made again.
    case SDL_RENDER_DEVICE_RESET: return renderer_->forgetTextures();
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) runtime::pause(true);
      if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
          event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        runtime::pause(false);
      }
      return;
    default: return;
  }
}

}  // namespace engine
