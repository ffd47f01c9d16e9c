/*
 * Feeds pointer events into the input queue, lets the engine tick, and reads what the widgets made
 * of them. The last test calls the text layout directly and needs no ticks.
 */
#include "engine/build/pieces.h"
#include "engine/input/event_queue.h"
#include "engine/input/input.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/widgets.h"
#include "support/engine_fixture.h"

namespace {

using testing::ElementsAre;

constexpr Vec2 kMiddle{360, 640};

// Press and release are both queued before a tick runs, and the two ticks let each be seen in
// turn.
void tap(Vec2 point) {
  input::queue::press(point);
  input::queue::release();
  runTicks(2);
}

// The button keeps a reference to the counter, so the counter must outlive it.
Node countingButton(int& clicks) {
  return sheet("Button").size(200, 100).with<Button>(
      [&clicks](Button& button) { button.clicked.connect([&clicks] { ++clicks; }); });
}

class StepWatcher : public Component {
 public:
  std::vector<std::string> seen;

 private:
  // Held is asked first, so a step in which both were true would count as held.
  void onPhysicsStep() override { seen.emplace_back(input::held() ? "held" : input::released() ? "released" : "up"); }
};

TEST(Pointer, ATapWithinOneTickIsSeenHeldAndThenReleasedInAPhysicsStep) {
  const Ref<StepWatcher> watcher = Object::create("watcher")->add<StepWatcher>();
  tap(kMiddle);
  runTicks();
  EXPECT_THAT(watcher->seen, ElementsAre("held", "released", "up"));
}

TEST(Pointer, AGroupsOpacityInteractionAndBlockingAreIndependent) {
  int below = 0;
  int above = 0;
  assemble(camera("Camera", 6.8f, 0).at(3, 20));
  const Ref<Object> root = assemble(
      canvas("Canvas", "Camera").add(countingButton(below), node("Panel", countingButton(above)).with<Group>()));
  Group& group = *root->at<Group>("Panel");

  // Unseen is not untouchable: the upper button still takes the tap at opacity 0.
  group.opacity = 0;
  tap(kMiddle);
  EXPECT_EQ(std::pair(below, above), std::pair(0, 1));
  // A group that cannot be used still blocks, so this tap reaches neither button.
  group.interactable = false;
  tap(kMiddle);
  EXPECT_EQ(std::pair(below, above), std::pair(0, 1));
  // Now the tap passes through to the button below.
  group.blocksInput = false;
  tap(kMiddle);
  EXPECT_EQ(std::pair(below, above), std::pair(1, 1));

  findObject("Camera")->remove();
  runTicks();
  // The button is 200 wide, so 90 from its middle hits and 110 misses when a unit is a pixel.
  tap(kMiddle + Vec2{90, 0});
  tap(kMiddle + Vec2{110, 0});
  EXPECT_EQ(below, 2) << "without its camera the canvas lies in pixels";
}

TEST(Pointer, DraggingAListScrollsItInsteadOfClickingAndSpringsBack) {
  int clicks = 0;
  const Ref<Object> root =
      assemble(canvas("Canvas", "")
                   .add(sheet("List")
                            .size(400, 400)
                            .with<Mask>()
                            .add(node("Rows", countingButton(clicks)).size(400, 600))
                            .with<ScrollView>([](ScrollView& view) { view.content = view.object().at("Rows"); })));
  input::queue::press(kMiddle);
  // The drag rises by 180, beyond the end of the list. Rows 600 high in a view of 400 can move
  // (600 - 400) / 2 = 100 from the middle, which is where they settle.
  for (float rise = 0; rise <= 180; rise += 20) {
    runTicks();
    input::queue::move(kMiddle + Vec2{0, rise});
  }
  input::queue::release();
  runTicks(120);
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(root->at("List/Rows")->anchoredPosition().y, 100, 0.1f);
}

TEST(TextLayout, WrapsAtBlanksAndShrinksToFit) {
  const Rect area = Rect::around({0, 0}, {200, 80});
  // drawsAs turns each plus sign into a blank, and the line may break there.
  const TextLayout wrapped = layOut("clear+the+top", {.size = 32, .wrap = true, .drawsAs = "+ "}, area);
  EXPECT_EQ(wrapped.size, 32);
  EXPECT_LT(wrapped.letters.back().pen.y, wrapped.letters.front().pen.y);

  const TextLayout fitted = layOut("a name far too long, 名前", {.size = 32}, area);
  EXPECT_LE(fitted.bounds.size().x, 200);
  // Taken as plain text, the opening tag is 15 letters, the x 1 and the closing tag 8.
  EXPECT_EQ(layOut("<color=#ff0000>x</color>", {}, {}).letters.size(), 24) << "tags are read only where asked for";
}

}  // namespace
