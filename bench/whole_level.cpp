/*
 * Measures whole levels played by the automatic player, and the way from nothing to the first
 * picture. wholeLevel replaces the driver's tick with one that also draws and keeps the slowest
 * frame, while levelWithoutDrawing only compares game time with real time. gameStart uses no
 * driver: it brings up the application itself and tells the parent as soon as its window has
 * presented.
 */
#include "drive/autoplay/player.h"
#include "drive/driver.h"
#include "drive/level_access.h"
#include "engine/core/fault.h"
#include "engine/core/runtime.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "offscreen.h"
#include "parts.h"
#include "shell/ui_manager.h"
#include "timing.h"

namespace bench {
namespace {

constexpr float kWonPanelSeconds = 4;

bool wonPanelIsOpen() { return UIManager::Instance().topType() == UIPanelType::GameCountPanel; }

// Drawing is measured apart, against bare drawing; what counts here is what the game does before it can draw.
struct Frame {
  double tick = 0;
  double loading = 0;
  float at = 0;  // game time

  double total() const { return tick + loading; }
};

}  // namespace

nlohmann::json wholeLevel(int level) {
  Driver driver({.level = level});
  Offscreen screen;
  Renderer renderer(screen.renderer());
  bool measuring = false;
  Frame worst;
  // Set before boot, so frames are drawn from the start on. measuring keeps them out of worst
  // until the level is ready.
  driver.tickWith([&] {
    Frame frame{.at = gameTime()};
    frame.tick = millisecondsOf(runtime::tick);
    renderer.draw();
    screen.finish();
    // Of the drawing only the loading counts, converted from seconds: a tick of 4 ms and 0.003 s
    // of loading total 7 ms.
    frame.loading = renderer.lastPicture().loadingSeconds * 1000;
    if (measuring && frame.total() > worst.total()) worst = frame;
  });
  driver.boot();
  waitUntilReady(driver);
  measuring = true;
  const autoplay::Outcome outcome = autoplay::playLevel(driver);
  if (!outcome.won || !wonPanelIsOpen()) throw DriveError(fmt::format("level {} was not won", level));
  // measuring is still on here, so a slow frame while the won panel is open can be the worst one.
  driver.wait(kWonPanelSeconds);
  return {{"worst_frame_ms", worst.total()}, {"worst_tick_ms", worst.tick}, {"worst_loading_ms", worst.loading},
      {"worst_at", worst.at}, {"faults", faults::count()}};
}

nlohmann::json levelWithoutDrawing(int level, int seed) {
  Driver driver({.game = {.offline = true}, .seed = std::uint64_t(seed), .level = level});
  driver.boot();
  const float start = gameTime();
  const double spent = millisecondsOf([&] {
    // Only a stuck player is an error; a level that ends without a win still counts for the speed.
    if (autoplay::playLevel(driver).stuck) throw DriveError(fmt::format("the player got stuck in level {}", level));
  });
  return {{"game_seconds", gameTime() - start}, {"wall_seconds", spent / 1000}, {"faults", faults::count()}};
}

void gameStart() {
  // Declared first and so destroyed last, after the game that uses the folder.
  const TemporaryFolder data;
  seedRandom(1);
  Application game({.dataDir = data.path()});
  Window window(Window::Kind::Hidden, "Popcomb", findPicture("start/app_icon"));
  game.start();
  runtime::tick();
  window.present();
  // Sent before the window and the game are torn down, so closing them is not part of the start
  // time.
  tellParent({{"scene", scenes::activeName()}, {"faults", faults::count()}});
}

}  // namespace bench
