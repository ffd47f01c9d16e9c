/*
 * Drives the game on a generated full level and times its scrolling, aiming, drawing and falling.
 * fullField writes the level into a temporary folder, boots one driver on it and takes the
 * measurements in turn, so each starts from the state that the one before left. The fall comes
 * last because it sets the game to won. The fault count is read after all of them.
 */
#include <fstream>

#include "board/field_scroll.h"
#include "board/level_status.h"
#include "drive/driver.h"
#include "drive/level_access.h"
#include "engine/core/fault.h"
#include "engine/input/event_queue.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "offscreen.h"
#include "parts.h"
#include "timing.h"

namespace bench {
namespace {

constexpr int kLevel = 12;
constexpr int kRows = 70;
constexpr int kColumns = 11;
constexpr int kColors = 5;
constexpr int kAimTicks = 300;
constexpr int kPictures = 60;
constexpr float kScrollLift = 2;
constexpr int kLongestScrollTicks = 120;
constexpr float kLongestWaitForTheFall = 5;
constexpr int kFallTicks = 120;
// From the launcher at (0, -3) towards the left wall, low enough to bounce off it.
constexpr Vec2 kBankAim{-3, -1};
constexpr Vec2 kAimWobble{0, 0.1f};

// Writes a header and then 70 rows of 11 numbers, 770 in all. The width in the SIZE entry is a
// literal, so it has to change together with kColumns.
void writeFullLevel(const std::filesystem::path& file) {
  std::ofstream out(file);
  out << "MODE 0\nSIZE 11/" << kRows << "\nLIMIT 0/30\nCOLOR LIMIT 5\nSTARS 2000/8000/16000\n";
  Random dice(kRows);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) out << dice.below(1, kColors + 1) << ' ';
    out << '\n';
  }
}

double timedTick(Driver& driver) {
  return millisecondsOf([&] { driver.tick(); });
}

// The field's holder is lifted, and the game scrolls it back so that its lowest bubble rests where it did.
double scrollTick(Driver& driver) {
  const Ref<Object> field = findObject("-Meshes");
  field->position(field->position() + Vec2{0, kScrollLift});
  std::vector<double> ticks;
  for (int tick = 0; tick < kLongestScrollTicks; ++tick) {
    const float before = field->position().y;
    const double spent = timedTick(driver);
    // The first tick that leaves the height exactly as it was ends the scroll and is not counted.
    // If the field never moves, the list stays empty and the median is 0.
    if (field->position().y == before) break;
    ticks.push_back(spent);
  }
  return median(ticks);
}

double aimTick(Driver& driver) {
  driver.press(kBankAim);
  std::vector<double> ticks;
  for (int tick = 0; tick < kAimTicks; ++tick) {
    // The pointer alternates between (-3, -0.9) and (-3, -1.1), so no two ticks in a row see it in
    // the same place. The queue takes screen positions, hence the conversion.
    input::queue::move(Camera::main()->worldToScreen(kBankAim + (tick % 2 == 0 ? kAimWobble : -kAimWobble)));
    ticks.push_back(timedTick(driver));
  }
  return median(ticks);
}

nlohmann::json drawing() {
  Offscreen screen;
  Renderer renderer(screen.renderer());
  renderer.draw();  // loads the textures
  screen.finish();
  std::vector<double> pictures;
  for (int picture = 0; picture < kPictures; ++picture) {
    pictures.push_back(millisecondsOf([&] {
      renderer.draw();
      screen.finish();
    }));
  }
  // These counts belong to the last picture only. bench/main.cpp passes the triangles and pixels
  // on to the bare SDL run, so that both draw a like amount.
  const Renderer::Tally& tally = renderer.lastPicture();
  return {{"draw_ms", median(pictures)}, {"triangles", tally.triangles}, {"batches", tally.batches},
      {"pixels", tally.pixels}};
}

// Counted from the first bubble that falls.
nlohmann::json dropTicks(Driver& driver) {
  // The win makes the field fall, and falling bubbles show up as children of StartFallMesh. Timing
  // begins once there is at least one, so the wait before it does not dilute the median.
  GamePlay::Instance->GameStatus(GameState::Win);
  const Ref<Object> falling = findObject("StartFallMesh");
  if (!driver.waitUntil([&] { return falling->childCount() > 0; }, kLongestWaitForTheFall))
    throw DriveError("the field does not fall");
  std::vector<double> ticks;
  int mostFalling = 0;
  for (int tick = 0; tick < kFallTicks; ++tick) {
    ticks.push_back(timedTick(driver));
    // The number of children can change from tick to tick, so the highest is kept.
    mostFalling = std::max(mostFalling, falling->childCount());
  }
  // drop_ticks also sets how many steps the bare Box2D drop runs.
  return {{"drop_tick_ms", median(ticks)}, {"drop_ticks", ticks.size()}, {"most_falling", mostFalling}};
}

}  // namespace

nlohmann::json fullField() {
  const TemporaryFolder levels;
  writeFullLevel(levels / fmt::format("{}.txt", kLevel));
  Driver driver({.game = {.offline = true}, .levels = levels.path(), .level = kLevel});
  driver.boot();
  waitUntilReady(driver);
  driver.wait(1);

  // Braced lists are evaluated from left to right, so the bubbles are counted before the field is
  // scrolled.
  nlohmann::json figures{{"bubbles", findObject("-Ball")->childCount()}, {"scroll_tick_ms", scrollTick(driver)}};
  driver.wait(1);
  figures["aim_tick_ms"] = aimTick(driver);
  figures.update(drawing());
  figures.update(dropTicks(driver));
  figures["faults"] = faults::count();
  return figures;
}

}  // namespace bench
