#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/build/spawn.h"
#include "engine/render/bitmap_codec.h"
#include "engine/render/picture.h"

// A missing or unreadable picture shows as nothing in the game, so each must fail here instead.

TEST(Assets, EveryTemplateBuildsWithEveryPictureItNames) {
  Driver game;
  game.boot();
  // Under an inactive holder nothing starts, so only the building is tried, and whatever it looks up.
  const Ref<Object> holder = Object::create("Holder");
  holder->active(false);
  const std::vector<std::string> paths = templates::allPaths();
  ASSERT_GT(paths.size(), 50u);
  for (const std::string& path : paths) {
    const int before = faults::count();
    const Ref<Object> made = spawn(path, holder);
    EXPECT_TRUE(made) << path;
    EXPECT_EQ(faults::count(), before) << path << " does not build";
  }
  holder->remove();
  game.tick();
}

TEST(Assets, EveryPictureOfTheArtIsReadable) {
  const std::vector<std::string> paths = allPicturePaths();
  ASSERT_GT(paths.size(), 300u);
  for (const std::string& path : paths) {
    const Picture picture = loadPicture(path);
    const Bitmap& pixels = picture->bitmap();
    // A picture that cannot be read becomes one clear pixel.
    EXPECT_GT(pixels.width * pixels.height, 1) << path;
    EXPECT_NEAR(pixels.width, picture->size.x * picture->density, 1.5f) << path << " has the wrong size";
    const auto opaque = [&](std::size_t pixel) { return pixels.bytes.at(pixel * 4 + 3) > 0; };
    bool drawn = false;
    for (std::size_t pixel = 0; pixel * 4 < pixels.bytes.size() && !drawn; ++pixel) drawn = opaque(pixel);
    EXPECT_TRUE(drawn) << path << " is blank";
    for (const float density : picture->smallerDensities) {
      const Bitmap smaller = readBitmap(*picture, density);
      EXPECT_NEAR(smaller.width, picture->size.x * density, 1.5f) << path << " at " << density;
      EXPECT_NEAR(smaller.height, picture->size.y * density, 1.5f) << path << " at " << density;
    }
  }
}

// Large pictures come at the density of a window of the design's own size, so that such a window reads no more.
TEST(Assets, LargePicturesHaveAFileForAWindowOfTheDesignsSize) {
  for (const char* path : {"start/meadow", "backgrounds/beach", "board/ceiling", "ui/panel"}) {
    const Picture picture = loadPicture(path);
    EXPECT_GT(picture->density, 1) << path;
    EXPECT_EQ(picture->densityFor(1), 1) << path;
    EXPECT_EQ(picture->densityFor(1.2f), picture->density) << path;
  }
}
