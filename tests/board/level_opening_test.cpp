/*
 * Follows a level from loading to the first shot, then the scrolling and turning of the field, and
 * how camera sizes suit the screen. The opening runs in a fixed order: the field glides up, the
 * banner shows (PreTutorial), play begins (Playing), and the first bubbles are presented before a
 * shot is accepted. The tests wait for each state in that order and measure game time between
 * them, with tolerances for the length of a tick.
 */
#include "board/game_switches.h"
#include "board/screen_fit.h"
#include "board/wheel.h"
#include "board_fixture.h"
#include "common/layers.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "play/ball.h"
#include "progress/game_data.h"
#include "progress/player_store.h"

namespace board_test {
namespace {

// The 7 is the wheel's centre, with bubbles on all six sides; row 4 of the file becomes row 10 of
// the field.
const std::string kWheel = levelText(ModeGame::Rounded, 20, "0\n0\n0\n0 0 0 0 1 3\n0 0 0 0 3 7 1\n0 0 0 0 1 3");

TEST(LevelOpening, ASwapPressedWhileTheLevelIsBeingMadeIsIgnored) {
  Driver game({.level = 12});
  waitUntilReady(game);
  // Taken before the reload, because the button goes away with its scene.
  const Vec2 swap = Camera::main()->worldToScreen(findObject("Change")->position());
  scenes::load("game");
  // Between the old level and the new one there is no GamePlay instance, and that gap is when the
  // press has to arrive.
  ASSERT_TRUE(game.waitUntil([] { return !GamePlay::Instance; }));
  game.pressScreen(swap);
  game.release();
  waitUntilReady(game);
}

TEST(LevelOpening, RaisesTheFieldThenShowsTheBannerThenPresentsTheFirstBubble) {
  Driver game(withLevelFile(1, levelText(ModeGame::Vertical, 20, solidRows(20) + "0 2")));
  game.boot();
  EXPECT_EQ(creatorBall::GetCreatorBall(), findObject<creatorBall>("Creator"));
  // 71 rows of 11 cells.
  EXPECT_EQ(creatorBall::Instance->GetGameMesh().size(), 781u);
  EXPECT_NEAR(bubbleAt(19, 0)->position().x, -3.185f, 0.001f);
  EXPECT_NEAR(bubbleAt(19, 0)->position().y, -5.7f, 0.001f);

  EXPECT_NEAR(secondsUntil(game, [] { return status() == GameState::PreTutorial; }), 2.5f, 0.1f);
  EXPECT_NEAR(bubbleAt(20, 1)->position().y, 0.87f, 0.06f);
  EXPECT_NEAR(secondsUntil(game, [] { return status() == GameState::Playing; }), 3, 0.1f);

  game.wait(1);
  game.shoot({0, 2});
  EXPECT_EQ(LevelData::LimitAmount(), 20) << "a click during the show fires nothing";
  // Both bubbles stay hidden until they are presented, even though the launcher already holds
  // them.
  EXPECT_FALSE(loadedBubble()->get<Sprite>()->enabled());
  EXPECT_NEAR(secondsUntil(game, shotWouldBeAccepted), 0.75f, 0.1f);
  EXPECT_TRUE(loadedBubble()->get<Sprite>()->enabled() && nextBubble()->get<Sprite>()->enabled());
  EXPECT_EQ(loadedBubble()->tag(), "green");
  EXPECT_EQ(nextBubble()->tag(), "blue");
  EXPECT_EQ(findObject("Main Camera")->position().y, 0);
}

TEST(LevelOpening, ATwentyRowFieldGlidesUpByItsDepthBeforeTheBanner) {
  Driver game(withLevelFile(4, levelText(ModeGame::Vertical, 20, solidRows(20))));
  game.boot();
  const Ref<Object> lowest = bubbleAt(19, 0);
  const float start = lowest->position().y;
  ASSERT_NEAR(start, -5.7f, 0.01f);

  ASSERT_TRUE(game.waitUntil([&] { return lowest->position().y > start; }, 2));
  // The wait ends after the tick that first moved the bubble, so the glide began one tick earlier.
  const float glideBegan = gameTime() - kTickSeconds;
  // exchange() hands back the previous height and stores the current one, so the loop ends at the
  // first tick that leaves the bubble where it was.
  for (float before = start; std::exchange(before, lowest->position().y) != lowest->position().y;) game.tick();
  // It stops once it is within a tenth of the end.
  EXPECT_NEAR(gameTime() - glideBegan, 1.324f, 0.05f);
  EXPECT_THAT(lowest->position().y - start, testing::AllOf(testing::Ge(6.52f), testing::Le(6.62f)));

  // Each of the opening's steps lasts a whole tick, so the banner comes well after the glide.
  ASSERT_TRUE(game.waitUntil([] { return status() == GameState::PreTutorial; }));
  EXPECT_NEAR(gameTime() - glideBegan, 2.2f, 0.1f);
  ASSERT_TRUE(game.waitUntil([] { return status() == GameState::Playing; }));
  const float showBegan = gameTime();
  // Clicks every quarter of a second for 1.5 s, which stays inside the show of about 1.8 s.
  while (gameTime() < showBegan + 1.5f) {
    game.shoot({0, 2});
    game.wait(0.25f);
  }
  EXPECT_EQ(LevelData::LimitAmount(), 20) << "clicks during the show fire nothing";
  ASSERT_TRUE(game.waitUntil(shotWouldBeAccepted));
  EXPECT_NEAR(gameTime() - showBegan, 1.8f, 0.1f);
}

TEST(LevelOpening, AClickCutsTheGlideShort) {
  Driver game(withLevelFile(4, levelText(ModeGame::Vertical, 20, solidRows(60))));
  game.wait(0.5f);
  game.shoot({0, 2});
  game.wait(0.55f);
  // Sixty rows are far deeper than twenty, yet about half a second after the click the lowest row
  // is already in its final place.
  EXPECT_NEAR(bubbleAt(59, 0)->position().y, 0.92f, 0.01f);
  EXPECT_NEAR(secondsUntil(game, [] { return status() == GameState::PreTutorial; }), 0.5f, 0.1f);
}

TEST(LevelOpening, AnInvalidFileLeadsBackToTheMapAtNoCost) {
  Driver game(withLevelFile(4, "SIZE 11/1\n1 2 99"));
  game.boot();
  // Read once the level has failed to load, then compared after the return to the map, so that
  // trip must not cost a life.
  const int lives = InitScript::Lifes;
  EXPECT_THAT(recentLogLines(), testing::Contains(testing::HasSubstr("Levels/4, line 2: cell code 99")));

  game.wait(6);
  EXPECT_EQ(game.scene(), "map");
  EXPECT_THAT(game.panels(), testing::Not(testing::Contains(testing::AnyOf("loadingPanel", "GameStarPanel"))));
  EXPECT_EQ(InitScript::Lifes, lives);
  EXPECT_EQ(MGameDataInfo::ShamSpendLife(), 0);
}

TEST(LevelCounter, CountsEachLevelSceneAndOutlivesIt) {
  const int before = LevelCounter::levelsCounted;
  // An invalid level leads back to the map by itself, which gives the counter a scene change to
  // survive.
  Driver game(withLevelFile(4, "SIZE 11/1\n1 2 99"));
  game.boot();
  EXPECT_EQ(LevelCounter::levelsCounted, before + 1);

  // The newest counter becomes THIS, and it must still exist once the level's scene is gone.
  const Ref<LevelCounter> counter = Object::create("LevelCounter")->add<LevelCounter>();
  game.tick();
  EXPECT_EQ(LevelCounter::THIS, counter);
  ASSERT_TRUE(game.waitUntil([&] { return game.scene() == "map"; }));
  game.tick();
  EXPECT_TRUE(counter);
}

TEST(FieldScroll, FollowsTheLowestBubbleDownToTheFloorAndBlocksNoLaterLevel) {
  Driver game(withLevelFile(4, levelText(ModeGame::Vertical, 20, solidRows(20))));
  waitUntilReady(game);
  // Both ends are included; cell numbers run through the rows, eleven to each.
  const auto dropRows = [](int first, int last) {
    for (int cell = first * 11; cell < (last + 1) * 11; ++cell) bubbleAt(cell / 11, cell % 11)->remove();
  };

  dropRows(15, 19);
  game.wait(4);
  EXPECT_NEAR(bubbleAt(14, 0)->position().y, 0.95f, 0.06f);

  dropRows(2, 14);
  game.wait(6);
  // Only rows 0 and 1 are left. Following them further would take the field below its floor, so it
  // stops at -0.5, the floor for a 16:9 screen.
  EXPECT_NEAR(findObject("-Meshes")->position().y, -0.5f, 0.01f);

  // Leave in a frame in which the field moves, for a level that has nothing to scroll.
  withLevelFile(4, kWheel);
  // Moving the field off its resting place makes it scroll in the very tick in which the scene is
  // left.
  findObject("-Meshes")->position({0, 3});
  scenes::load("game");
  game.tick(2);
  EXPECT_NO_THROW(waitUntilReady(game));
}

TEST(RotatingField, EasesIntoAQuarterOfTheBendWithItsFacesUpright) {
  Driver game(withLevelFile(4, kWheel));
  waitUntilReady(game);
  const Ref<Object> wheel = findObject("-Meshes");
  EXPECT_EQ(bubbleAt(10, 5)->tag(), "centerball");
  EXPECT_NEAR(glm::distance(bubbleAt(10, 5)->position(), Vec2{-0.165f, 3.12f}), 0, 0.001f);

  // The apex of an isosceles triangle over launcher and pivot, whose sides meet with a bend of 60 degrees.
  const Vec2 base = wheel->position() - mainscript::Instance->boxCatapult->position();
  const Vec2 middle = wheel->position() - base * 0.5f;
  // The apex lies off the middle of the base by half its length times tan 30, so both base angles
  // are 30 degrees and the path bends by 60. A quarter of that is the 15 degrees expected below.
  const Vec2 left = Vec2{-base.y, base.x} * 0.5f * std::tan(glm::radians(30.0f));
  LockLevelRounded::Instance->Rotate({}, middle + left);
  game.wait(1);
  // After one second the wheel has done about 9.5 of its 15 degrees; the rest comes ever more
  // slowly.
  EXPECT_NEAR(wheel->rotation(), -15 * 0.635f, 0.2f);
  game.wait(7);
  EXPECT_NEAR(wheel->rotation(), -15, 0.2f);
  // The bubble's own rotation cancels the wheel's, so its face stays level.
  EXPECT_NEAR(bubbleAt(9, 4)->rotation(), 0, 0.001f);

  // The mirrored point bends the other way, and its 15 degrees add to the current angle, which
  // brings the wheel back to 0.
  LockLevelRounded::Instance->Rotate({}, middle - left);
  game.wait(8);
  EXPECT_NEAR(wheel->rotation(), 0, 0.3f);
}

TEST(ScreenFit, TakesTheFirstRecordOfAboutThatShapeOrElseTheNearest) {
  const std::vector<GameScreenFit::ScreenData> records{{720, 1600, 1}, {720, 1300, 2}, {720, 1280, 3}};
  // Height over width is 1.778 here. The third record matches exactly, but the second, at 1.806,
  // is close enough and comes first.
  EXPECT_EQ(GameScreenFit::recordFor(records, {1080, 1920}).CamerSize, 2);
  // At 2.083 no record is close enough, so the nearest wins: 2.222 rather than 1.806.
  EXPECT_EQ(GameScreenFit::recordFor(records, {720, 1500}).CamerSize, 1);
  EXPECT_EQ(GameScreenFit::recordFor(records, {768, 1024}).CamerSize, 3);
}

TEST(ScreenFit, SizesTheMapCameraByTheShapeOfTheScreen) {
  const std::pair<Vec2, std::optional<float>> cases[] = {{{1080, 1920}, 7.1f}, {{768, 1024}, 5.34f}, {{1080, 2160}, 8},
      {{1080, 2244}, 8.378f}, {{1080, 2340}, 8.45f}, {{1000, 1000}, std::nullopt}};
  for (const auto& [screenSize, size] : cases) {
    SCOPED_TRACE(screenSize.y);
    const std::optional<float> fitted = CameraSize::sizeFor(screenSize);
    // A shape without a size compares as 0 on both sides, as for the square screen.
    EXPECT_NEAR(fitted.value_or(0), size.value_or(0), 1e-3f);
  }

  // The same 8.45 must also reach the map's real camera, not just come out of the calculation.
  Driver game({.game = {.size = {1080, 2340}}});
  game.wait(1);
  scenes::load("map");
  game.wait(0.1f);
  EXPECT_EQ(findObject<Camera>(cameras::kMain)->size, 8.45f);
}

}  // namespace
}  // namespace board_test
