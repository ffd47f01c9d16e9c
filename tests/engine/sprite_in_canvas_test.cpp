// A sprite placed below a canvas still belongs to the world: the cameras draw it, not the canvas.

#include "drive/driver.h"
#include "engine/build/pieces.h"
#include "engine/build/spawn.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

TEST(SpriteInCanvas, IsDrawnByTheCamerasWhileItsImageSiblingIsDrawnByTheCanvas) {
  Driver game;
  game.boot();
  const Ref<Object> overlay =
      assemble(canvas("Overlay", "", 500).add(image("Icon", "ui/heart"), sprite("Mark", "ui/heart")));
  const Drawable* icon = overlay->at<Image>("Icon").get();
  const Drawable* mark = overlay->at<Sprite>("Mark").get();

  // Where the main camera looks, which a canvas's own units are far from.
  overlay->at("Mark")->position(Camera::main()->object().position());

  const DrawList list = DrawList::ofEverything();
  const int canvasView = int(list.views.size()) - 1;  // the canvases without a camera of their own
  std::vector<int> iconViews;
  std::vector<int> markViews;
  for (const DrawItem& item : list.items) {
    if (item.drawable == icon) iconViews.push_back(item.view);
    if (item.drawable == mark) markViews.push_back(item.view);
  }
  EXPECT_THAT(iconViews, testing::ElementsAre(canvasView));
  ASSERT_FALSE(markViews.empty()) << "the sprite is drawn";
  for (const int view : markViews) {
    EXPECT_LT(view, canvasView);
    EXPECT_TRUE(list.views[view].camera) << "by a camera";
  }
}

}  // namespace
