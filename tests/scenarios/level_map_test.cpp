/*
 * Drives the level map and the main menu as a player would: taps, drags and keys go in through the
 * Driver, and the open panels, the scene, object positions and saved settings are read back. All
 * but the lost-level test begin with reachMap, whose number is the last level won, so
 * reachMap(game, 4) leaves level 5 as the current one. Panels are listed from the bottom up, so
 * the main menu comes first and the back of the list is what lies on top. The waits are part of
 * the checks: several tests look just before and just after a change to pin down when it happens.
 */
#include "board/level_status.h"
#include "engine/audio/sound.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "kits/social/simulated_social.h"
#include "shell/levels_map.h"
#include "shell/map_camera.h"
#include "shell/map_player.h"
#include "shell/ui_manager.h"

using testing::ElementsAre;

namespace {

// The drag goes sideways from the object's own point on the screen, so the caller chooses with
// pixels alone whether the release counts as a tap. The wait gives a panel opened by it time to
// appear.
void dragOn(Driver& game, std::string_view path, float pixels) {
  const Vec2 start = screenPointOf(*game.find(path));
  game.pressScreen(start);
  game.moveScreen(start + Vec2{pixels, 0});
  game.release();
  game.wait(0.5f);
}

// Waits until the panel is on top, not merely open. A failed ASSERT leaves only this helper, so
// the calling test runs on after a timeout and its own checks fail too.
void waitForPanel(Driver& game, const std::string& type) {
  ASSERT_TRUE(game.waitUntil([&] { return game.panels().back() == type; }, 60)) << type;
}

// On the screen, in pixels: all that the branch draws, whether it shows now or not, but none of the branches named.
Rect screenRectOf(const Object& branch, const std::vector<std::string_view>& left = {}) {
  const Ref<Camera> camera = Camera::main();
  // The rectangle starts inside out, so that the first cover sets both corners whatever its
  // values. A branch that draws nothing and has no collider keeps it that way.
  Rect covered{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
  const auto cover = [&](const Rect& world) {
    covered.min = glm::min(covered.min, camera->worldToScreen(world.min));
    covered.max = glm::max(covered.max, camera->worldToScreen(world.max));
  };
  // A name in left cuts off that object with everything beneath it, since the return comes before
  // its components and its children are visited.
  const std::function<void(const Object&)> visit = [&](const Object& object) {
    if (std::ranges::find(left, object.name()) != left.end()) return;
    for (const auto& component : object.components()) {
      // A text's extent leaves room for any outline; its rectangle is what the layout gives it.
      if (dynamic_cast<const Text*>(component.get())) {
        // Text has to be tested before Drawable: in the other order a text that is also a Drawable
        // would be measured by its extent.
        cover(object.toWorld().bounds(object.rect()));
      } else if (const auto* drawable = dynamic_cast<const Drawable*>(component.get())) {
        cover(object.toWorld().bounds(drawable->extent()));
      }
    }
    for (const Ref<Object>& child : object.children()) visit(*child);
  };
  visit(branch);
  // Only the branch's own collider counts, not those of its children. The rectangle is given by
  // its full size, hence twice the radius: a radius of 0.5 covers 1 by 1 around the object's
  // origin.
  if (const Ref<CircleCollider> reach = branch.get<CircleCollider>()) {
    cover(branch.toWorld().bounds(Rect::around({0, 0}, Vec2{reach->radius() * 2})));
  }
  return covered;
}

// Loses the level by the player's own way out: back opens the quit question, and Yes leads to the
// failure panel. It must be called in a level, with no other panel open to take the back key.
void giveUp(Driver& game) {
  game.wait(8);
  game.key(kBackKey);
  game.wait(0.5f);
  game.tap("GameQuitPanel/Panel/Btn_Yes");
  waitForPanel(game, "GameFaildPanel");
  game.wait(1);
}

}  // namespace

TEST(LevelMap, ShowsProgressAndTellsATapFromADrag) {
  Driver game(offline());
  reachMap(game, 4);
  EXPECT_EQ(game.find("Level05")->get<Sprite>()->picture->name(), "level_current");
  EXPECT_TRUE(game.shown("Level04/SolidStars1"));
  EXPECT_TRUE(game.shown("Level06/Lock"));
  EXPECT_EQ(game.find("Level06/LevelTip/Icon")->get<Sprite>()->picture->name(), "booster_rainbow");
  EXPECT_FALSE(game.find("Level07/LevelTip"));
  EXPECT_TRUE(game.find("Level110"));

  // Level 7 is still locked, and 7 pixels already count as a drag, so one check of the panels
  // covers both. The 5 pixels after it still count as a tap and open level 5, which puts the limit
  // between the two.
  game.tap("Level07");
  dragOn(game, "Level05", 7);
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel"));
  dragOn(game, "Level05", 5);
  EXPECT_EQ(game.text("GameStarPanel/Panel/Main/Image"), "Level 5");
}

TEST(LevelMap, AFlickGlidesAndStopsAtTheEdge) {
  Driver game(offline());
  reachMap(game, 4);
  const Ref<Camera> camera = Camera::main();
  game.dragScreen({400, 900}, {400, 600}, 5);
  // Read right at the release, so that the distance checked below comes from the glide alone and
  // not from the drag itself.
  const float released = camera->view().min.y;
  game.wait(2);
  EXPECT_GT(camera->view().min.y, released + 1);

  // The map follows the finger, so a flick up and to the right sends the camera down and to the
  // left. Three of them are enough to reach the corner, where both axes must rest on the bounds
  // and not beyond them.
  for (int flick = 0; flick < 3; ++flick) game.dragScreen({400, 300}, {600, 1000}, 5);
  game.wait(2);
  const Rect bounds = camera->object().get<MapCamera>()->Bounds;
  EXPECT_NEAR(camera->view().min.y, bounds.min.y, 1e-3);
  EXPECT_NEAR(camera->view().min.x, bounds.min.x, 1e-3);
}

TEST(LevelMap, AWinComesBackToTheNextLevelWithTheCameraWhereItWas) {
  Driver game(offline());
  reachMap(game, 6);
  game.dragScreen({400, 700}, {400, 650}, 20);
  // The glide has to end before the position is noted, because the last line compares it exactly.
  game.wait(2);
  const Vec2 cameraLeftAt = Camera::main()->object().position();
  enterLevelFromMap(game, 7);
  game.wait(8);
  // The win is set directly instead of being played for; the count panel and the way back follow
  // from the status.
  GamePlay::Instance->GameStatus(GameState::Win);
  waitForPanel(game, "GameCountPanel");
  game.wait(3);
  game.tap("GameCountPanel/Panel/Main/CloseBtn");

  // Counted from the loading panel's appearance: at 1.9 s the level is still there, at 2.1 s the
  // map is. The loading panel is still open at 2.9 s and gone at 3.1 s. The next level's panel is
  // not there at 3.3 s, but is at 3.5 s.
  waitForPanel(game, "loadingPanel");
  game.wait(1.9f);
  EXPECT_EQ(game.scene(), "game");
  game.wait(0.2f);
  EXPECT_EQ(game.scene(), "map");
  game.wait(0.8f);
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel", "loadingPanel"));
  game.wait(0.2f);
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel"));
  game.wait(0.2f);
  EXPECT_FALSE(game.find("GameStarPanel"));
  game.wait(0.2f);
  EXPECT_EQ(game.text("GameStarPanel/Panel/Main/Image"), "Level 8");
  EXPECT_EQ(Camera::main()->object().position(), cameraLeftAt);
}

// The map stays where it was left, unless that would leave the next level under the counters.
TEST(LevelMap, AWinComesBackWithTheNextLevelClearOfTheCounters) {
  Driver game(offline());
  reachMap(game, 5);
  game.dragScreen({400, 300}, {400, 1200}, 20);
  game.wait(2);
  const float leftAt = Camera::main()->object().position().y;
  // Guards the setup: level 7 must really lie in the top 60 pixels, or the camera would have no
  // reason to move and the checks below would prove nothing.
  ASSERT_GT(screenPointOf(*game.find("Level07")).y, screen::size().y - 60) << "under the counters";
  enterLevelFromMap(game, 6);
  game.wait(8);
  GamePlay::Instance->GameStatus(GameState::Win);
  waitForPanel(game, "GameCountPanel");
  game.wait(3);
  game.tap("GameCountPanel/Panel/Main/CloseBtn");
  waitForPanel(game, "GameStarPanel");

  // Screen heights count from the bottom. On a screen 1280 high the button was above 1220 and must
  // come to rest between 979 and 981, which is 300 below the top give or take one. The camera has
  // to rise for that, as the last check says.
  const float next = screenPointOf(*game.find("Level07")).y;
  EXPECT_LE(next, screen::size().y - 299);
  EXPECT_GE(next, screen::size().y - 301) << "moved no further than it takes";
  EXPECT_GT(Camera::main()->object().position().y, leftAt);
}

TEST(LevelMap, KeysCannotDerailThreeRoundTrips) {
  Driver game(offline());
  reachMap(game, 11);
  for (int trip = 0; trip < 3; ++trip) {
    enterLevelFromMap(game, 12);
    giveUp(game);
    game.key(kBackKey);
    // Back and the rating prompt's key are pressed over and over while the level is being left.
    // The loop has no wait of its own, so it relies on each key letting the game run on until the
    // scene changes.
    while (game.scene() == "game") {
      game.key(kBackKey);
      game.key('r');
    }
    game.wait(2);
    ASSERT_THAT(game.panels(), ElementsAre("MainMenuPanel", "GameStarPanel"));
    game.key(kBackKey);
    game.wait(0.5f);
  }
  // Counted after all three trips, since an object that outlives a change of scene would pile up
  // by one with each return to the map.
  EXPECT_EQ(objectsNamed("UIManage"), 1);
  EXPECT_EQ(objectsNamed("MainMenuPanel(Clone)"), 1);
}

TEST(LevelMap, ALoginFromAPanelLeavesOnlyTheMainMenu) {
  Driver game;
  // The answer has to be in place before btn_fb is tapped, as the login asks for it then.
  kits::simulatedSocial().loginAnswer = kits::SimulatedSocial::Answer::Accept;
  reachMap(game, 0);
  game.tap("Level01");
  game.wait(2);
  // The reference is kept over the reload and turns false once its object is destroyed. That shows
  // the old panel is really gone and not just missing from the list.
  const Ref<Object> preLevel = game.find("GameStarPanel");
  game.tap("btn_fb");
  waitForPanel(game, "loadingPanel");
  waitForPanel(game, "MainMenuPanel");
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel"));
  EXPECT_FALSE(preLevel);
  EXPECT_FALSE(MapCamera::isBanMove());
}

TEST(LevelMap, TheMarkerOpensTheAvatarPicker) {
  Driver game(offline());
  reachMap(game, 4);
  // Looks the portrait up anew at each call, so the comparison at the end sees the picture shown
  // then.
  const auto head = [&] { return game.find("Character/BG/Canvas1/Image")->get<Image>()->picture; };
  const Picture before = head();
  game.tap("Character/BG/Canvas1/Image");
  game.wait(1);
  EXPECT_EQ(game.find("Conent")->childCount(), 5);
  // Another panel is laid over the picker and taken off again, so that the picker is paused and
  // resumed; its slots must be neither lost nor doubled by that.
  UIManager::Instance().PushPanel(UIPanelType::ShopPanel);
  game.wait(1);
  UIManager::Instance().PopPanel(true);
  game.wait(1);
  EXPECT_EQ(game.find("Conent")->childCount(), 5) << "resuming finds the social slot gone";

  game.tap("InputField");
  const Ref<InputField> field = game.find("InputField")->get<InputField>();
  const std::string name = field->text();
  // The r is also the key of the rating prompt. While the field is being edited it must end up in
  // the name and open no panel, which the check of the panels below confirms.
  game.type("rg");
  game.wait(0.5f);
  EXPECT_EQ(field->text(), name + "rg");
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel", "Menu_Profile"));
  EXPECT_NEAR(game.find("Item1")->anchoredPosition().x, 0, 0.01f);

  // The chosen item slides to x = 0. At 0.2 s after the tap on Item3 it has run past to the
  // negative side, and at 0.4 s it has come back to rest.
  game.tap("Item2");
  game.wait(0.5f);
  game.tap("Item3");
  game.wait(0.2f);
  EXPECT_LT(game.find("Item3")->anchoredPosition().x, 0) << "it overshoots";
  game.wait(0.2f);
  EXPECT_NEAR(game.find("Item3")->anchoredPosition().x, 0, 0.01f);
  game.tap("Save");
  game.wait(1);
  EXPECT_EQ(prefs::getString("PlayerLocalAvatar"), "Item3");
  EXPECT_NE(head(), before);
}

// One level to stand on, and whether the pin is expected to stand there with no lean at all: the
// rotation is compared with exactly 0.
struct MarkerCase {
  int level;
  bool upright;
};

class MarkerOnTheRoad : public testing::TestWithParam<MarkerCase> {};

// Where the road turns tightly the pin leans aside, so that the next buttons and their tips stay in sight.
TEST_P(MarkerOnTheRoad, HidesNoOtherButtonAndLeansOnlyWhereItMust) {
  constexpr float kClear = 1.1f;  // a button's round face and the pin's head, just apart
  const auto [level, upright] = GetParam();
  Driver game(offline());
  // Winning everything below the level puts the marker on it; for level 1 that means nothing has
  // been won.
  reachMap(game, level - 1);
  const Ref<Object> head = game.find("Character/BG/Canvas1/Image");
  const Ref<Object> current = game.find(MapLevel::objectName(level));
  for (const Ref<Object>& button : game.find("LevelsMap/Levels")->children()) {
    // The marker stands at the current level's own button, so that one is bound to be near and is
    // left out.
    if (button == current) continue;
    EXPECT_GT(glm::distance(head->position(), button->position()), kClear) << button->name();
    if (const Ref<Object> tip = button->find("LevelTip(Clone)")) {
      EXPECT_GT(glm::distance(head->position(), tip->position()), kClear) << "the tip of " << button->name();
    }
  }
  EXPECT_EQ(game.find("Character")->localRotation() == 0, upright);
}

// The cases mix places where the pin must lean with places where it must not, so neither a pin
// that always leans nor one that never does would pass.
INSTANTIATE_TEST_SUITE_P(Levels, MarkerOnTheRoad,
    testing::Values(MarkerCase{1, false}, MarkerCase{2, false}, MarkerCase{3, false}, MarkerCase{4, true},
        MarkerCase{5, false}, MarkerCase{6, false}, MarkerCase{7, true}, MarkerCase{9, false}, MarkerCase{12, false},
        MarkerCase{13, false}, MarkerCase{16, false}, MarkerCase{17, false}, MarkerCase{22, true},
        MarkerCase{23, false}, MarkerCase{46, false}, MarkerCase{61, false}, MarkerCase{110, true}),
    [](const testing::TestParamInfo<MarkerCase>& info) { return "Level" + std::to_string(info.param.level); });

// The number is asked for on the map and again inside the level, where it must not depend on the
// map's scene being there.
TEST(LevelMap, ALevelKnowsTheLatestReachedLevelToo) {
  Driver game(offline());
  reachMap(game, 11);
  EXPECT_EQ(LevelsMap::GetLastestReachedLevel(), 12);
  enterLevelFromMap(game, 12);
  EXPECT_EQ(LevelsMap::GetLastestReachedLevel(), 12);

  // The main menu refreshes the tasks when it comes back over the level.
  UIManager::Instance().PushPanel(UIPanelType::LivePanel);
  game.wait(1);
  game.key(kBackKey);
  game.wait(1);
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel"));
}

// A new player taps everything on the map: each answers with a sound, and whatever opens can be closed again.
TEST(LevelMap, EveryButtonAnswersWithASound) {
  Driver game(offline());
  reachMap(game, 5);
  game.wait(1);
  // Each with the button that closes what it opens; the wheel and the offer do not close by the back key.
  const std::pair<std::string_view, std::string_view> buttons[] = {{"LifeArea", ""}, {"CoinArea", ""}, {"DailyBtn", ""},
      {"TaskSystemEnter", ""}, {"TurnTablePanelEnter", "TurnTablePanel/CloseBtn"},
      {"GiftBage", "GiftBagePanel/BG/Close"}, {"RewardSystemBtn", ""}, {"Setting/OpenBtn", "Setting/OpenBtn"},
      {"Character/BG/Canvas1/Image", ""}, {"Level04", ""}, {"Level08", ""}};
  for (const auto& [path, closer] : buttons) {
    // Only sounds played from this moment on count, so one left over from the button before cannot
    // pass for this button's answer.
    const float tapped = gameTime();
    game.tap(path);
    game.wait(1);
    EXPECT_TRUE(std::ranges::any_of(audio::history(), [&](const audio::Played& sound) { return sound.time >= tapped; }))
        << path << " is silent";
    if (!closer.empty()) {
      // Back is pressed only when something has opened: with the main menu alone it would ask
      // whether to leave and put a panel in the way of the next button.
      game.tap(closer);
    } else if (game.panels().size() > 1) {
      game.key(kBackKey);
    }
    game.wait(1);
    // An ASSERT, because a panel left open would take the taps meant for the buttons that follow
    // and blame them for it.
    ASSERT_THAT(game.panels(), ElementsAre("MainMenuPanel")) << "after " << path;
  }
  EXPECT_EQ(game.find("Level08")->localRotation(), 0) << "the locked level's shake has settled";
}

TEST(MainMenu, ItsDrawerSwitchesMusicAndSoundShowsHelpAndAsksToLeave) {
  Driver game(offline());
  reachMap(game, 4);
  const auto press = [&](std::string_view path) {
    game.tap(fmt::format("MainMenuPanel/{}", path));
    game.wait(0.6f);
  };
  // The settings area is only a place that clicks.
  game.find("MainMenuPanel/panel/SettingArea")->get<Button>()->clicked.emit();
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel"));

  press("Setting/OpenBtn");
  press("Setting/Btns/MusicOff");
  EXPECT_FALSE(findObject<SoundSource>("Music")->playing());
  EXPECT_EQ(prefs::getInt("Music"), 0);
  press("Setting/Btns/SoundOff");
  EXPECT_EQ(prefs::getInt("Sound"), 0);
  EXPECT_TRUE(game.shown("MainMenuPanel/Setting/Btns/SoundOff/Off"));
  EXPECT_FALSE(game.shown("MainMenuPanel/Setting/Btns/SoundOff/On"));

  press("Setting/Btns/Info");
  EXPECT_EQ(game.text("HelpCard/Step1/btn/Start"), "OK");
  EXPECT_EQ(game.find("MainMenuPanel/SettingBg")->get<Group>()->opacity, 0) << "the drawer folds away under the card";
  game.tap("HelpCard/Step1/btn");
  game.wait(0.5f);
  EXPECT_FALSE(game.find("HelpCard"));

  // The help card has folded the drawer away, so it must be opened again before Quit can be
  // tapped.
  press("Setting/OpenBtn");
  press("Setting/Btns/Quit");
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel", "RatePanel"));
}

// The help card is not a panel, yet the back key closes it before anything under it.
TEST(MainMenu, BackClosesTheHelpCardBeforeAskingToLeave) {
  Driver game(offline());
  reachMap(game, 4);
  game.tap("MainMenuPanel/Setting/OpenBtn");
  game.wait(0.6f);
  game.tap("MainMenuPanel/Setting/Btns/Info");
  game.wait(0.6f);
  game.key(kBackKey);
  game.wait(0.5f);
  EXPECT_FALSE(game.find("HelpCard"));
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel"));
  // This second press also shows that the drawer is closed: an open one would have taken the key
  // for itself, and the question would not have come up.
  game.key(kBackKey);
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel", "RatePanel"));
}

struct WayToLeave {
  const char* name;
  std::vector<const char*> steps;  // taps, or "back"

  // Found by GoogleTest through the argument's type, so that a failure names the way instead of
  // dumping the bytes of the struct.
  friend void PrintTo(const WayToLeave& way, std::ostream* out) { *out << way.name; }
};

class DrawerOnTheWayOut : public testing::TestWithParam<WayToLeave> {};

// Back folds the open drawer away first, as in a level, and its quit asks with the drawer gone: once the question is
// closed, nothing of the drawer is left over the map.
TEST_P(DrawerOnTheWayOut, IsGoneOnceTheQuestionIsClosed) {
  Driver game(offline());
  reachMap(game, 4);
  game.tap("MainMenuPanel/Setting/OpenBtn");
  game.wait(0.6f);
  // Each step is copied into a std::string so that the comparison with "back" looks at the
  // characters and not at the pointers.
  for (const std::string step : GetParam().steps) {
    if (step == "back") {
      game.key(kBackKey);
    } else {
      game.tap(step);
    }
    game.wait(0.6f);
  }
  ASSERT_THAT(game.panels(), ElementsAre("MainMenuPanel", "RatePanel"));
  game.tap("RatePanel/BG/CloseBtn");
  game.wait(0.6f);
  const Ref<Group> shade = game.find("MainMenuPanel/SettingBg")->get<Group>();
  EXPECT_EQ(shade->opacity, 0);
  // An invisible shade could still swallow taps, so being transparent is not enough; the tap on
  // level 4 then tries it out.
  EXPECT_FALSE(shade->blocksInput);
  game.tap("Level04");
  game.wait(0.5f);
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel", "GameStarPanel")) << "the map takes taps again";
}

INSTANTIATE_TEST_SUITE_P(EachWay, DrawerOnTheWayOut,
    testing::Values(
        WayToLeave{"BackTwice", {"back", "back"}}, WayToLeave{"ItsQuit", {"MainMenuPanel/Setting/Btns/Quit"}}),
    [](const testing::TestParamInfo<WayToLeave>& info) { return info.param.name; });

// Back on the map from a lost level, its panel opens by itself a moment after the map comes in; a help card opened
// by then is read first.
TEST(LevelMap, TheLostLevelIsOfferedAgainOnceTheHelpCardIsClosed) {
  DriverOptions options = offline();
  options.level = 3;
  Driver game(options);
  ASSERT_TRUE(game.waitUntil(shotWouldBeAccepted));
  // The lost result and the destination are both set before the loading panel is pushed, since it
  // is that panel which carries the game over to the map.
  MGameDataInfo::LastLevelIsWin(false);
  loadingPanel::NextLoadType = loadingPanel::LoadpanelType::map;
  UIManager::Instance().PushPanel(UIPanelType::loadingPanel);
  // Both conditions are needed: the map's scene comes in while the loading panel still covers it,
  // and the drawer could not be tapped until that is gone.
  ASSERT_TRUE(game.waitUntil(
      [&game] { return game.scene() == "map" && !UIManager::Instance().isOpen(UIPanelType::loadingPanel); }, 10));

  game.tap("MainMenuPanel/Setting/OpenBtn");
  // Kept shorter than the usual 0.6 s, because the card has to be open before the level's panel
  // would come up by itself. The 2 s after it are long enough for that panel to show if the card
  // did not hold it back.
  game.wait(0.2f);
  game.tap("MainMenuPanel/Setting/Btns/Info");
  game.wait(2);
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel")) << "the level's panel is over the card";
  game.tap("HelpCard/Step1/btn");
  game.wait(1);
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel", "GameStarPanel"));
}

class MapAtHeight : public testing::TestWithParam<float> {};

// The buttons along the screen's sides stay put while the map scrolls under them, so none may ever cover a level's
// button, number, stars or the place that takes its tap.
TEST_P(MapAtHeight, NoSideButtonEverCoversALevel) {
  DriverOptions options = offline();
  options.game.size = {720, GetParam()};
  Driver game(options);
  reachMap(game, 30);
  // Measured once, before the camera moves: these buttons are fixed to the screen, so their
  // rectangles hold for every position tried below.
  std::vector<std::pair<std::string, Rect>> sideButtons;
  for (const char* path :
      {"MainMenuPanel/panel/DailyBtn", "MainMenuPanel/panel/TaskSystemEnter", "MainMenuPanel/panel/TurnTablePanelEnter",
          "MainMenuPanel/panel/GiftBage", "CanvasMap/RewardSystemBtn", "CanvasMap/AppIcon"}) {
    sideButtons.emplace_back(path, screenRectOf(*game.find(path)));
  }
  const Ref<Object> camera = Camera::main()->object();
  const Rect bounds = camera->get<MapCamera>()->Bounds;
  // The camera's position is the middle of its view, so it may go no nearer to an edge than half a
  // view. With bounds from 0 to 100 and a view 12 high, y would run from 6 to 94.
  const Vec2 halfView = Camera::main()->view().size() / 2.0f;
  const Rect screen{{0, 0}, screen::size()};
  constexpr float kStep = 0.25f;  // much less than any button's height
  std::set<std::string> covered;
  // Where the screen is narrower than the map, the map also moves a little sideways.
  for (const float x : {bounds.min.x + halfView.x, bounds.max.x - halfView.x}) {
    for (float y = bounds.min.y + halfView.y; y <= bounds.max.y - halfView.y; y += kStep) {
      // The camera is placed directly and measured without a tick in between, so no glide or drag
      // has a part in the result.
      camera->position({x, y});
      for (const Ref<Object>& level : game.find("LevelsMap/Levels")->children()) {
        // The tips are left out, as only the button itself with its number, stars and tap area has
        // to stay clear.
        const Rect drawn = screenRectOf(*level, {"LevelTip(Clone)"});
        if (!drawn.overlaps(screen)) continue;
        for (const auto& [side, covering] : sideButtons) {
          // The same pair meets at many camera positions; the set keeps it once, so a failure
          // lists each covered level a single time per side button.
          if (drawn.overlaps(covering)) covered.insert(fmt::format("{} covers {}", side, level->name()));
        }
      }
    }
  }
  EXPECT_THAT(covered, testing::IsEmpty());
}

// GoogleTest takes only letters, digits and underscores in these names, so the height is turned
// into an int to keep a decimal point out: Height1280 and Height1600.
INSTANTIATE_TEST_SUITE_P(Screens, MapAtHeight, testing::Values(1280.0f, 1600.0f),
    [](const testing::TestParamInfo<float>& info) { return fmt::format("Height{}", int(info.param)); });
