/*
 * Runs tweens and clips for a counted number of ticks, 60 to a second, and compares where the
 * objects end up and which completions were reported.
 */
#include "engine/animation/tween.h"
#include "engine/build/pieces.h"
#include "support/engine_fixture.h"

namespace {

using testing::ElementsAre;

// Starts the same move anew in each late frame, so a tween that waited a frame before moving would
// be replaced before it ever did.
class Chaser : public Component {
  void onLateFrame() override { tween::moveX(object(), 10, 0.5f); }
};

TEST(Tweens, OneRestartedEveryFrameStillMoves) {
  const Ref<Object> chaser = assemble(node("chaser").with<Chaser>());
  runTicks();
  EXPECT_GT(chaser->position().x, 0) << "it advances in the frame it starts";
  runTicks(120);
  EXPECT_NEAR(chaser->position().x, 10, 0.05f);
}

// The first scale finishes at 1 s and adds 1 although the second has overruled it. The turn would
// add 10 at 2 s, but its object is removed after 1 s, so 11 would mean that it outlived its
// target.
TEST(Tweens, TheNewestWinsAndTheOlderStillCompletesUnlessItsTargetIsGone) {
  int completed = 0;
  const Ref<Object> object = Object::create("object");
  tween::scale(object, 5, 1).then([&] { ++completed; });
  tween::scale(object, 2, 0.1f);
  tween::rotate(object, 720, 2).then([&] { completed += 10; });
  runTicks(60);
  EXPECT_EQ(object->scale(), Vec2{2});
  EXPECT_GT(object->localRotation(), 360);
  object->remove();
  runTicks(90);
  EXPECT_EQ(completed, 1);
}

TEST(Tweens, ASequenceStartsEachPartWhereTheLastEnded) {
  const Ref<Object> object = Object::create("object");
  Vec2 atCall{0};
  tween::Sequence(*object)
      .append(tween::path(object, {{1, 1}, {2, 0}}, 0.5f))
      .call([&] { atCall = object->position(); })
      .wait(0.5f)
      .append(tween::moveY(object, 4, 1).ease(Ease::Linear));
  // 90 ticks are 1.5 s: the path and the wait take 1 s, and half of the linear rise from 0 to 4
  // gives y = 2.
  runTicks(90);
  EXPECT_EQ(atCall, Vec2(2, 0));
  EXPECT_LT(glm::distance(object->position(), {2, 2}), 1e-3f);
}

TEST(Clips, ARigQueuesClipsAndReturnsWhatTheyLeaveAlone) {
  const std::vector clips{Clip("idle", 1).looping(), Clip("wave", 0.5f).rotation("arm", {{0, 0}, {0.5f, 30}})};
  const Ref<Object> rig = assemble(rigged(node("rig", node("arm").rotation(10)), clips));
  ClipPlayer& player = *rig->get<ClipPlayer>();
  std::vector<std::string> completed;
  player.completed.connect([&](const std::string& name) { completed.push_back(name); });

  player.play("wave");
  player.queue("idle");
  // After 0.5 s the arm stands at its own 10 degrees plus the clip's 30. The next 120 ticks hold
  // two rounds of idle, which has no track for the arm, so it returns to 10.
  runTicks(30);
  EXPECT_NEAR(rig->at("arm")->localRotation(), 40, 1e-3f);
  runTicks(120);
  EXPECT_EQ(rig->at("arm")->localRotation(), 10);
  EXPECT_THAT(completed, ElementsAre("wave", "idle", "idle"));
}

TEST(Clips, PlayBackwardsFromTheirEnd) {
  const Ref<Object> drawer =
      assemble(animated(node("drawer"), {Clip("open", 0.5f).x("", {{0, 0}, {0.5f, 100}})}, Playback::OnRequest));
  ClipPlayer& player = *drawer->get<ClipPlayer>();
  player.speed = -1;
  player.play("open");
  // Read before any tick: play() itself must place the drawer at the clip's end.
  EXPECT_EQ(drawer->position().x, 100);
  runTicks(30);
  EXPECT_EQ(drawer->position().x, 0);
  EXPECT_FALSE(player.playing());
}

}  // namespace
