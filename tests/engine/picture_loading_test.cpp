// When pictures are read: ahead of their first drawing, once while the scene may show them, never under a cover.

#include "drive/driver.h"
#include "engine/build/pieces.h"
#include "engine/build/spawn.h"
#include "engine/render/bitmap_codec.h"
#include "engine/render/picture_loader.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "offscreen.h"

#include <thread>

namespace {

// Long enough for the giving up, which looks every 300 frames for what has not been drawn in as many.
constexpr int kFramesPastGivingUp = 610;
constexpr auto kPatience = std::chrono::seconds(20);

// The loader runs on a thread of its own.
template <class Test>
bool eventually(Test test) {
  const auto until = std::chrono::steady_clock::now() + kPatience;
  while (!test() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Asked once more after the deadline, so that a success during the last sleep still counts. The
  // test therefore runs again after it has succeeded and must bear repeating.
  return test();
}

// Takes its own copy, so the caller's bitmap keeps its straight colours.
Bitmap premultiplied(Bitmap bitmap) {
  premultiply(bitmap);
  return bitmap;
}

TEST(PictureLoader, GivesWhatWasExpectedOnceAndNothingElse) {
  const Picture large = loadPicture("backgrounds/beach");
  const Picture small = loadPicture("ui/heart");
  {
    // With true the loader hands out premultiplied bytes, with false the bytes as decoded; the
    // last block below checks the latter.
    PictureLoader loader(true);
    loader.expect(large, 1);
    loader.expect(large, 1);  // asked once
    loader.expect(small, small->density);
    // Four bytes a pixel. The large picture is asked for at density 1, the small one at its own,
    // which counts once for each side and so is squared.
    const std::size_t bothBytes =
        (large->size.x * large->size.y + small->size.x * small->size.y * small->density * small->density) * 4;
    // The sizes are floats, so one percent is left for rounding.
    ASSERT_TRUE(eventually([&] { return loader.waitingBytes() >= std::size_t(bothBytes * 0.99f); }));
    const std::optional<Bitmap> read = loader.take(*large, 1);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->bytes, premultiplied(readBitmap(*large, 1)).bytes);
    EXPECT_FALSE(loader.take(*large, 1)) << "taken already";
    // The density is part of what is asked for: a reading at 1 does not answer for the picture's
    // own density.
    EXPECT_FALSE(loader.take(*large, large->density)) << "another file";

    loader.expect(large, 1);
    ASSERT_TRUE(eventually([&] { return loader.waitingBytes() > small->size.x * small->size.y * 4 * 2; }));
    // Matched by address, so the small picture, read earlier and not yet taken, stays and is
    // handed out below.
    loader.forgetIf([&](const PictureData& picture) { return &picture == large.get(); });
    EXPECT_FALSE(loader.take(*large, 1));
    EXPECT_EQ(loader.take(*small, small->density).value_or(Bitmap{}).bytes, premultiplied(small->bitmap()).bytes);
    EXPECT_EQ(loader.waitingBytes(), 0u);
  }
  PictureLoader straight(false);
  straight.expect(small, small->density);
  ASSERT_TRUE(eventually([&] { return straight.waitingBytes() > 0; }));
  EXPECT_EQ(straight.take(*small, small->density).value_or(Bitmap{}).bytes, small->bitmap().bytes);
}

// The renderer is built on the screen's, so the screen has to be declared first; it is then also
// destroyed last of the two.
class PictureReading : public ::testing::Test {
 protected:
  PictureReading() { game.boot(); }

  // Draws that many frames and returns the tally of the last one only, so loading done in earlier
  // frames does not show.
  Renderer::Tally draw(int times = 1) {
    for (; times > 0; --times) {
      renderer.draw();
      screen.finish();
    }
    return renderer.lastPicture();
  }

  Driver game;
  bench::Offscreen screen;
  Renderer renderer{screen.renderer()};
};

TEST_F(PictureReading, WhatTheStartScreenCoversIsNeitherDrawnNorReadUntilItFades) {
  const Renderer::Tally covered = draw();
  EXPECT_GT(covered.loadingSeconds, 0);
  const Ref<Group> startScreen = game.find("startScreen")->get<Group>();
  // Anything short of full opacity stops the start screen from counting as a cover, so the page
  // beneath has to be drawn as well.
  startScreen->opacity = 0.99f;
  const Renderer::Tally seeThrough = draw();
  EXPECT_GT(seeThrough.triangles, covered.triangles + 4) << "the page beneath, with its pictures";
  EXPECT_GT(seeThrough.loadingSeconds, 0) << "its pictures read only now";
  startScreen->opacity = 1;
  EXPECT_EQ(draw().triangles, covered.triangles);
}

// An opaque picture over the whole screen, which hides whatever is drawn before it.
Ref<Object> cover(std::string name, int order, std::string_view picture) {
  return assemble(canvas(std::move(name), "", order).add(image("Picture", picture).stretch()));
}

TEST_F(PictureReading, ALargePictureIsReadOnceForAsLongAsTheSceneHoldsIt) {
  const Ref<Object> held = cover("Held", 100, "backgrounds/peaks");
  EXPECT_GT(draw().loadingSeconds, 0);
  Ref<Object> over = cover("Over", 200, "backgrounds/beach");
  // Held lies at order 100 under Over at 200 and goes undrawn for 610 frames, which spans two of
  // the looks made every 300. It is still in the scene, so its picture must survive.
  draw(kFramesPastGivingUp);
  over->remove();
  game.tick();
  EXPECT_EQ(draw().loadingSeconds, 0) << "kept while hidden";

  over = cover("Over", 200, "backgrounds/beach");
  // Now the object itself goes, and after as many frames nothing keeps its picture.
  held->remove();
  game.tick();
  draw(kFramesPastGivingUp);
  // Order 300 puts it above Over; underneath, it would not be drawn and the loading time would
  // prove nothing.
  cover("Again", 300, "backgrounds/peaks");
  EXPECT_GT(draw().loadingSeconds, 0) << "given up once gone";
}

TEST_F(PictureReading, APictureLookedUpBeforeItIsShownIsReadAhead) {
  const Ref<Object> over = cover("Over", 200, "backgrounds/beach");
  cover("Later", 100, "backgrounds/night");
  draw();
  // The reading ahead must be over before the cover goes, or the next frame might still have to
  // read the picture itself.
  ASSERT_TRUE(eventually([&] { return !renderer.readingAhead(); }));
  over->at<Image>("Picture")->enabled(false);
  // Not compared with zero, since the frame may still spend a moment on a picture that was read
  // ahead.
  EXPECT_LT(draw().loadingSeconds, 0.002) << "not read here";
}

// A lost graphics device takes every picture on the card with it: all are prepared again for the next frame.
TEST_F(PictureReading, AfterALostDeviceTheNextFrameLoadsEveryPictureAgainAndLooksTheSame) {
  cover("Held", 100, "backgrounds/peaks");
  assemble(canvas("Small", "", 200).add(image("Picture", "ui/heart")));  // on a shared page
  draw();
  const Bitmap before = renderer.readPixels();
  const int held = renderer.texturesHeld();
  // With nothing held, the counts compared below would agree without showing anything.
  ASSERT_GT(held, 0);
  EXPECT_EQ(draw().loadingSeconds, 0) << "held from the frame before";

  renderer.forgetTextures();
  EXPECT_EQ(renderer.texturesHeld(), 0);
  EXPECT_GT(draw().loadingSeconds, 0);
  EXPECT_EQ(renderer.texturesHeld(), held);
  // Compared inside EXPECT_TRUE so that a failure does not print two whole screens of bytes.
  EXPECT_TRUE(renderer.readPixels().bytes == before.bytes) << "the same picture as before";
}

}  // namespace
