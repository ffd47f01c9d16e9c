/*
 * Plays small levels through a Table and checks what aiming shows and predicts, and how the
 * launcher's glow follows a shot. The tests press, move and release a finger, let game time pass,
 * then read sprites and shared game state. Three results are kept apart: the guide's dots, the
 * preview sprite and the predicted object. The number of moves left tells whether a release fired.
 */
#include "aiming/aim.h"

#include <gtest/gtest.h>

#include "aiming/guide_dot.h"
#include "aiming/launcher_glow.h"
#include "board/landing_cells.h"
#include "board/level_data.h"
#include "common/layers.h"
#include "content/play/launcher_places.h"
#include "engine/build/pieces.h"
#include "engine/build/spawn.h"
#include "engine/physics/physics.h"
#include "engine/render/drawable.h"
#include "play/running_level.h"
#include "play/table.h"

namespace {

// The letters alternate, so no two neighbours in this row are the same.
constexpr char kTop[] = "gvgvgvgvgvg";

// A dot counts as shown when its alpha is above 0. Sorting by height makes front() the lowest dot
// and back() the highest, which the tests rely on.
std::vector<Ref<Sprite>> visibleDots() {
  std::vector<Ref<Sprite>> shown;
  for (const Ref<OverridePointMove>& dot : findComponent<OverrideGuideLine>()->dots()) {
    if (const Ref<Sprite> sprite = dot->object().get<Sprite>(); sprite->color.a > 0) shown.push_back(sprite);
  }
  std::ranges::sort(shown, {}, [](Ref<Sprite> dot) { return dot->object().position().y; });
  return shown;
}

// The sprite exists even while the preview is hidden, so tests look at its alpha or its active
// state.
Ref<Sprite> preview() { return findObject<Sprite>("-Meshes/PrefabPoint"); }
Ref<Object> predicted() { return GameBallPositionData::Instance().GetmNextBall; }

// The first press stays low and must cost no move, leaving 30; the shot straight up must then cost
// one.
TEST(Aim, OpensOnlyAboveTheArrowAndStraightUpToo) {
  Table table({.rows = {kTop}});
  table.game.press({1, -2.5f});
  table.game.wait(0.3f);
  EXPECT_TRUE(visibleDots().empty());
  table.game.release();
  EXPECT_EQ(LevelData::LimitAmount(), 30);

  table.shoot({0, 2});
  EXPECT_EQ(LevelData::LimitAmount(), 29);
}

// The prediction made without any border is the reference; each border is then added alone and
// must not change it.
TEST(Aim, LooksPastTheBordersThatAreNoWalls) {
  Table table({.rows = {kTop}});
  table.game.press({0.5f, 2});
  table.game.tick();
  const Ref<Object> unobstructed = predicted();
  ASSERT_TRUE(unobstructed);
  table.game.move({0, -2.8f});
  table.game.release();

  for (const char* name : {"GameOverBorder", "borderForRoundedLevels"}) {
    const Ref<Object> border = Object::create(name, findObject("MainCameraObject"));
    border->layer(layer::kBorder);
    border->add<BoxCollider>()->size({8, 0.2f});
    // Cleared so that a prediction left over from the earlier aim can't satisfy the check.
    GameBallPositionData::Instance().GetmNextBall = nullptr;
    table.game.tick();
    table.game.press({0.5f, 2});
    table.game.tick();
    EXPECT_EQ(predicted(), unobstructed) << name;
    table.game.move({0, -2.8f});  // lets go without shooting
    table.game.release();
    // Removed so that the next name is tried without this border in the way.
    border->remove();
  }
}

TEST(Guide, DriftsUpToThePreviewInTheBubblesColour) {
  Table table({.rows = {kTop}});
  table.load(BallColor::green);
  table.game.press({0, 2});
  table.game.wait(40);  // every dot has been round the conveyor

  const std::vector<Ref<Sprite>> dots = visibleDots();
  ASSERT_GE(dots.size(), 15);
  for (size_t i = 1; i < dots.size(); ++i) {
    // Neighbours must stay 0.5 apart, which also shows that no dot is missing in between.
    EXPECT_NEAR(glm::distance(dots[i]->object().position(), dots[i - 1]->object().position()), 0.5f, 0.001f);
  }
  EXPECT_LE(dots.back()->object().position().y, preview()->object().position().y);
  EXPECT_GT(dots.front()->color.g, 2 * dots.front()->color.b);
  // Every dot hears the guide, and a notice moves none of them.
  EXPECT_EQ(OverrideGuideLine::GuideLineObservable::Listeners.size(), 61);
  OverrideGuideLine::GuideLineObservable::Notif();
  EXPECT_EQ(visibleDots().size(), dots.size());

  // The same dot is followed by reference. Asking visibleDots() again could return another dot as
  // the lowest. It must climb 1 unit in 1 second, or two dot spacings.
  const float before = dots.front()->object().position().y;
  table.game.wait(1);
  EXPECT_NEAR(dots.front()->object().position().y - before, 1, 0.02f);
  table.game.release();
  table.game.tick();
  EXPECT_TRUE(visibleDots().empty());
}

TEST(Aim, RevealsTheLandingCellOfOneBounceButNotOfTwo) {
  Table table({.rows = {kTop}});
  table.game.press({3, 0});
  table.game.wait(0.3f);
  EXPECT_EQ(DrawLine::GetDraswLine()->reflections(), 1);
  EXPECT_EQ(preview()->color.a, 1);
  EXPECT_LT(glm::distance(preview()->object().position(), predicted()->position()), 0.001f);
  // The finger is at x = 3, yet the highest dot must lie left of x = 1, as it does once the path
  // has turned back from the bounce.
  EXPECT_LT(visibleDots().back()->object().position().x, 1);

  const Ref<Object> afterOneBounce = predicted();
  table.game.move({3, -1.4f});
  EXPECT_EQ(DrawLine::GetDraswLine()->reflections(), 2);
  EXPECT_EQ(preview()->color.a, 0);
  // Only the preview goes away after a second bounce; the prediction must still follow the new
  // aim.
  EXPECT_NE(predicted(), afterOneBounce);
}

// A tap on the next bubble swaps it in; until the two have changed places no release fires, so the aim is not shown,
// even to a finger that slid up onto the field from the swap. It comes back under the same finger once they have.
TEST(Aim, HidesWhileTheLaunchersBubblesChangePlaces) {
  // How long the finger stays down after the swap, and whether the aim should be showing by then.
  struct Hold {
    float seconds;
    bool aims;
  };
  Table table({.rows = {kTop}});
  // Carried across both rounds: the 0.1 s hold must leave 30 moves, the 0.5 s hold 29.
  int moves = 30;
  for (const Hold hold : {Hold{0.1f, false}, Hold{0.5f, true}}) {
    SCOPED_TRACE(fmt::format("held {} s after the swap began", hold.seconds));
    table.game.press(kNextSlot);
    table.game.move({0, 2});
    table.game.wait(hold.seconds);
    // While the aim is hidden, both the preview and the dots must be gone; once it is back, either
    // one is enough.
    EXPECT_EQ(preview()->object().activeInTree() || !visibleDots().empty(), hold.aims);
    table.game.release();
    if (hold.aims) --moves;
    EXPECT_EQ(LevelData::LimitAmount(), moves);
  }
}

// The two results part here: the preview marks cell (3, 5), while the prediction names the aimed
// cell (1, 5), two rows further on.
TEST(Aim, PreviewsBeforeSoapButPredictsBehindIt) {
  Table table({.rows = {kTop, " .....o.....", ".....oo...."}});
  table.game.press(table.cell(1, 5)->position());
  table.game.tick();
  EXPECT_LT(glm::distance(preview()->object().position(), table.cell(3, 5)->position()), 0.001f);
  EXPECT_EQ(predicted(), table.cell(1, 5));
}

TEST(Aim, PredictsNothingForAShotThatMissesTheWheel) {
  Table table({.mode = ModeGame::Rounded, .rows = {".", ".", ".", " ....gg.....", "....bCb....", " ....rr....."}});
  table.game.press({0, 2});
  // Proves that there was a prediction first, so the last check sees it being cleared and not
  // merely never set.
  ASSERT_TRUE(predicted());
  table.game.move({2.5f, 4});
  EXPECT_FALSE(predicted());
}

TEST(LauncherGlow, GoesDarkAtTheShotAndTakesTheNextColour) {
  Table table({.rows = {"rrr#####rrr"}});
  // A reference to the live colour, so later checks see each change without another lookup.
  const Color& glow = findObject<Sprite>("ShotBallBGAni")->color;
  table.ready();
  // Taken before the shot, because the launcher must later hold this very object.
  const Ref<Object> next = play::nextBubble();
  table.shoot({0, 2});
  EXPECT_EQ(glow.a, 0);
  ASSERT_TRUE(table.game.waitUntil([&] { return play::launcherBubble() == next; }, 2));
  const float loaded = gameTime();
  ASSERT_TRUE(table.game.waitUntil([&] { return glow == Color{1, 0.1686f, 0.1686f}; }, 1));
  // The wait above allows a full second; this sets the real limit of 0.3 s, plus one tick because
  // time advances in ticks.
  EXPECT_LE(gameTime() - loaded, 0.3f + kTickSeconds);
}

TEST(LauncherGlow, ComesBackInItsOwnColourAfterGoingDark) {
  Table table({.rows = {"rrr#####rrr"}});
  ShotBallBGAnimation& launcherGlow = *ShotBallBGAnimation::GetShotBallBG();
  const Color& glow = findObject<Sprite>("ShotBallBGAni")->color;
  ASSERT_TRUE(table.game.waitUntil([&] { return glow.a > 0; }, 2));
  // A copy, unlike glow, since the original colour is needed after the sprite goes dark.
  const Color lit = glow;

  launcherGlow.CloseBallBGAnimation();
  EXPECT_EQ(glow.a, 0);
  launcherGlow.ShowBallBGAnimation();
  // Halfway through the fade the glow must lie between dark and lit. After 0.1 s and one tick it
  // must match the old colour exactly.
  table.game.wait(0.05f);
  EXPECT_GT(glow.a, 0);
  EXPECT_LT(glow.a, lit.a);
  table.game.wait(0.05f + kTickSeconds);
  EXPECT_EQ(glow, lit);
}

// The ring is a child of the dot. With two separate points the dot must be at a known height after
// 2.5 s; once both points coincide, the ring's sprite must be off within 0.2 s.
TEST(LinePoint, ShuttlesBetweenItsPointsAndHidesWithItsRingWhenTheyMeet) {
  Table table({.rows = {kTop}});
  const Ref<Object> dot =
      assemble(sprite("Dot", "aim/dot").with<LinePoint>().add(sprite("Ring", "aim/dot").with<FollPointStatue>()));
  LinePoint& point = *dot->get<LinePoint>();
  point.startPoint = Table::kLauncher;
  point.nextPoint = Table::kLauncher + Vec2{0, 1};
  table.game.wait(2.5f);
  EXPECT_NEAR(dot->position().y, -2.75f, 0.02f);

  point.nextPoint = point.startPoint;
  table.game.wait(0.2f);
  EXPECT_FALSE(dot->at<Sprite>("Ring")->enabled());
}

}  // namespace
