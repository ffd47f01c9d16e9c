// A camera's spotlights darken its picture everywhere but inside their circles.

#include "drive/driver.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "offscreen.h"

namespace {

int brightness(const Bitmap& bitmap, glm::ivec2 pixel) {
  const std::size_t first = (std::size_t(pixel.y) * bitmap.width + pixel.x) * 4;
  return bitmap.bytes[first] + bitmap.bytes[first + 1] + bitmap.bytes[first + 2];
}

TEST(Spotlights, DarkenAllButTheirCirclesAndFollowThem) {
  Driver game({.level = 3});  // a level, whose field its world camera draws
  game.boot();
  game.wait(3);
  bench::Offscreen offscreen;
  Renderer renderer{offscreen.renderer()};
  const auto picture = [&] {
    renderer.draw();
    offscreen.finish();
    return renderer.readPixels();
  };
  const Bitmap plain = picture();
  // Read from the top left; the circles are placed from the bottom left.
  const glm::ivec2 centre{360, 640};
  const glm::ivec2 corner{40, 40};

  // On the last camera, which darkens what all the cameras drew.
  const DrawList list = DrawList::ofEverything();
  const Ref<Camera> last = list.views.at(list.views.size() - 2).camera;
  Spotlights& lights = *last->object().getOrAdd<Spotlights>();
  lights.circles = {{Vec2(centre.x, screen::size().y - centre.y), 150}};
  const Bitmap lit = picture();
  EXPECT_NEAR(brightness(lit, centre), brightness(plain, centre), 3) << "inside the circle";
  EXPECT_LT(brightness(lit, corner), brightness(plain, corner) * 0.5f) << "outside it";

  lights.circles = {{Vec2(corner.x, screen::size().y - corner.y), 150}};
  const Bitmap moved = picture();
  EXPECT_NEAR(brightness(moved, corner), brightness(plain, corner), 3);
  EXPECT_LT(brightness(moved, centre), brightness(plain, centre) * 0.5f);
}

}  // namespace
