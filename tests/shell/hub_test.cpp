/*
 * Exercises mFunctionManager, the hub that levels and the map call for labels, boosters, settings,
 * the shop, rewards and scene changes, together with the developer aids and the avatar download.
 * Most tests start a Driver offline, reach the map or a level through the helpers, then call the
 * hub directly and read the result from objects, preferences or the audio history. The hub is
 * reached through a static accessor and is used across scene loads, so several tests check that
 * nothing of an old scene leaks into the next.
 */
#include "board/game_constants.h"
#include "board/game_switches.h"
#include "board/grid.h"
#include "board/level_data.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/sound.h"
#include "engine/build/pieces.h"
#include "engine/build/spawn.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "meta/reward_item.h"
#include "meta/reward_popup.h"
#include "online/fb_manager.h"
#include "online/image_manager.h"
#include "online/online_game.h"
#include "online/texture_manager.h"
#include "play/mainscript.h"
#include "shell/character_animation.h"
#include "shell/debug_aids.h"
#include "shell/development_start.h"
#include "shell/function_manager.h"
#include "shell/game_root.h"
#include "shell/loading_panel.h"
#include "shell/map_player.h"
#include "shell/sound_base.h"
#include "specials/counter.h"

namespace {

mFunctionManager& hub() { return mFunctionManager::Instance(); }

void playLevel(Driver& game, int level) {
  // Stores one level fewer as won, which makes the wanted level the next to play on the map.
  reachMap(game, level - 1);
  enterLevelFromMap(game, level);
  game.wait(8);
}

// Lives and coins in a level, shown as the counters of older layouts do.
Ref<Object> showPurse(Driver& game) {
  // The texts start as "0", so any other number read later must have been written by the counters.
  const Ref<Object> purse = assemble(
      canvas("Purse", "", 10).add(text("Lifes", "0", {}).with<Counter>(), text("Gems", "0", {}).with<Counter>()));
  game.tick(2);
  return purse;
}

void restartLevel(Driver& game) {
  // Loads the scene directly instead of going through the map. The long wait also gives anything
  // left over from the old level time to show itself.
  scenes::load("game");
  game.wait(10);
}

}  // namespace

TEST(Hub, ServerTimesKeepTheOffsetOf1970) {
  // A zone with summer time, since the two dates below differ in that. 1'782'907'200 is noon UTC
  // on 1 July 2026, when local clocks there show 14:00; the expected 13:00 keeps the one hour that
  // applied in January 1970.
  wallClock::setTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
  EXPECT_EQ(mFunctionManager::GetUnixDateTime(0).text(), "1970-01-01T01:00:00");
  EXPECT_EQ(mFunctionManager::GetUnixDateTime(1'782'907'200).text(), "2026-07-01T13:00:00");
}

TEST(Hub, FewMovesAlarmTheLabelAndTheBear) {
  Driver game(offline());
  playLevel(game, 12);
  const Ref<Text> moves = game.find("CanvasMoves/Moves")->get<Text>();
  // Six is the last count without an alarm, and five the first with one.
  LevelData::LimitAmount(6);
  game.tick();
  EXPECT_EQ(moves->color, kWhite);
  LevelData::LimitAmount(5);
  game.wait(3);
  EXPECT_EQ(moves->text, "5");
  EXPECT_EQ(moves->color, rgb(0xff0000));
  const Ref<ClipPlayer> bear = SpineAnimationManager::Instance().GetPeopleSpine();
  EXPECT_EQ(bear->current(), "Sad");
  // The limit stays at five for three seconds, yet the alert is heard once: it goes with the
  // change, not with each frame.
  EXPECT_EQ(std::ranges::count(audio::history(), "alert_show", &audio::Played::name), 1);

  // Aiming and shooting leave the sad loop alone.
  std::vector<std::string> played;
  bear->started.connect([&](const std::string& clip) { played.push_back(clip); });
  game.press({1, 5});
  game.wait(0.5f);
  game.release();
  game.wait(3);
  EXPECT_EQ(moves->text, "4");
  EXPECT_EQ(bear->current(), "Sad");
  // Each also passes on an empty list, so it does not matter whether the loop starts again during
  // the shot.
  EXPECT_THAT(played, testing::Each(testing::Eq("Sad")));
}

TEST(Hub, TheScoreRollsUpToTheExactValue) {
  Driver game(offline());
  playLevel(game, 12);
  mainscript::Score = 1230;
  game.tick();
  // One frame after the jump to 1230 the shown score is merely on its way; half a second later it
  // must be exact, with no rounding left over from the roll.
  EXPECT_THAT(hub().GetMscore(), testing::AllOf(testing::Ge(50), testing::Lt(200)));
  game.wait(0.5f);
  EXPECT_EQ(hub().GetMscore(), 1230);
}

TEST(Hub, ANewLevelInheritsNeitherLabelsNorBoosterNorAFlyingStar) {
  Driver game(offline());
  prefs::setInt("FireBallBoost", 1);
  prefs::setInt("Gems", 7);
  playLevel(game, 16);
  showPurse(game);
  game.tap("FireBallBoost");
  game.wait(1);
  ASSERT_EQ(hub().GetmGameEffecting(), mFunctionManager::GameEffectType::FireBall);
  int landed = 0;
  hub().PeopleContral_playStartFly(game.find("Canvas"), [&] { ++landed; });
  // This wait covers a whole flight, which proves that the callback works before the next flight
  // is cut short.
  game.wait(2.1f);
  EXPECT_EQ(landed, 1);
  hub().PeopleContral_playStartFly(game.find("Canvas"), [&] { ++landed; });
  // About half a flight, so the star is still in the air when the level is loaded again. Its
  // callback must not run later, and landed stays at 1.
  game.wait(1.1f);

  restartLevel(game);
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(hub().GetmGameEffecting(), mFunctionManager::GameEffectType::None);
  EXPECT_EQ(game.text("LevelPlate/Level"), "16");
  EXPECT_TRUE(game.shown("UIManage/Settings"));
  // A purse built anew in the loaded level, whose counters must replace the zeros with the stored
  // lives and gems.
  const Ref<Object> purse = showPurse(game);
  EXPECT_EQ(purse->at<Text>("Lifes")->text, "5");
  EXPECT_EQ(purse->at<Text>("Gems")->text, "7");
}

TEST(Hub, ServesAMapCanvasWithItsOwnSettingsAndShop) {
  Driver game(offline());
  reachMap(game, 1);
  // Each switch has two marks, of which the one matching its state is shown.
  const auto marks = [](std::string name) { return node(std::move(name), node("OFF"), node("On")); };
  const Node row = node("Row", text("Number", "", {}), text("Price", "", {}));
  const Ref<Object> settings =
      assemble(animated(node("Settings", node("Area", node("panel", marks("BGMusic"), marks("BGVolue")))), {},
                   Playback::OnRequest),
          game.find("CanvasMap"));
  assemble(node("Lifes", node("Image", node("AddLife"))), game.find("CanvasMap"));
  assemble(node("CanvasGlobal",
      node("ShopPanel", node("Close"), node("More"),
          node("Scroll View", node("Viewport", node("Content", row, row, row))).with<ScrollView>([](ScrollView& list) {
            list.enabled(false);
          }))));

  // Comes after the trees are assembled, because the hub has to find their marks and rows by then
  // to fill them in.
  hub().ActiveThisManager();
  EXPECT_TRUE(game.shown("BGVolue/OFF"));
  EXPECT_TRUE(game.shown("BGMusic/OFF"));
  EXPECT_NE(game.text("Row/Price"), "");
  // Both switches show OFF at this point, so one call each turns them on and stores a 1.
  hub().Setting_BGVolue();
  EXPECT_EQ(prefs::getInt("Sound"), 1);
  EXPECT_TRUE(game.shown("BGVolue/On"));
  hub().Setting_BGMusicContranl();
  EXPECT_EQ(prefs::getInt("Music"), 1);
  EXPECT_TRUE(game.shown("BGMusic/On"));

  // Emits the button's signal itself, so these hand-built nodes need no size or place on the
  // screen where a tap could hit them.
  const auto click = [&](std::string_view path) { game.find(path)->get<Button>()->clicked.emit(); };
  const Ref<ScrollView> list = game.find("ShopPanel/Scroll View")->get<ScrollView>();
  click("ShopPanel/More");
  // The list was built disabled; opening the shop allows vertical scrolling, and closing it takes
  // that away again.
  EXPECT_TRUE(list->vertical);
  click("ShopPanel/Close");
  EXPECT_FALSE(list->vertical);
  EXPECT_FALSE(game.find("CanvasGlobal/ShopPanel")->active());
  // The rows name products that the store does not sell; a known one reaches the store, and grants nothing.
  click("Row/Price");
  hub().BuyLogic("product1", "5");
  game.wait(0.5f);
  game.tap("SimulatedStore/Card/Buy");
  game.wait(5);
  EXPECT_FALSE(game.shown("SimulatedStore"));

  hub().Settingbtn_ClickAni();
  // A second call while the settings are entering must leave Enter at 1.
  hub().Settingbtn_ClickAni();
  EXPECT_EQ(settings->get<ClipPlayer>()->parameter("Enter"), 1);
  hub().JudgeSettingStatue();
  EXPECT_EQ(settings->get<ClipPlayer>()->parameter("Exit"), 1);
}

TEST(DeveloperAids, ActOnlyInADebugBuild) {
  Driver game(offline());
  reachMap(game, 1);
  // One description, assembled twice: first with the debug flag off, then with it on.
  const Node aids = node("Canvas2").with<Development_shoedebug>().with<ShowFPS>();
  const Ref<Object> release = assemble(aids);
  game.wait(3);
  EXPECT_FALSE(release->get<ShowFPS>());
  // Without the debug flag, a level that was not played has no stars. The same call gives 3 at the
  // end of the test.
  EXPECT_EQ(MGameDataInfo::GetStarForLevel(100), 0);
  const Ref<Development_shoedebug> start = release->get<Development_shoedebug>();
  start->DelegatInstanceLogic("GamePrefab/popMessage");
  EXPECT_TRUE(release->find("popMessage(Clone)"));
  start->DelegateDestory();
  // The removal is looked for a frame later, not straight after the call.
  game.tick();
  EXPECT_FALSE(release->find("popMessage(Clone)"));
  game.wait(7);
  EXPECT_FALSE(SoundBase::Instance->mAudioSource->loop) << "the second jingle is only for a scene of that name";

  // Set before the second tree is assembled, so its components find the flag on from their start.
  GameConfiguration::Version_Debug = true;
  assemble(aids);
  game.wait(3);
  EXPECT_THAT(game.text("FrameRate"), testing::StartsWith("FPS: "));
  EXPECT_EQ(MGameDataInfo::GetStarForLevel(100), 3);
}

TEST(DeveloperAids, TheKitTrialShowsAVideo) {
  Driver game;
  game.wait(2);
  // The leading colons matter: inside a TEST body, plain Test would name the googletest base class
  // instead of the program's own component.
  assemble(canvas("Canvas", "", 50).with<::Test>().add(sheet("Button").size(200, 100), sheet("Avatar").at(0, 200)));
  game.tick();
  game.tap("Canvas/Button");
  game.tick(2);
  EXPECT_TRUE(game.shown("SimulatedAd"));

  const Ref<TalvernTools::FBManager> social = TalvernTools::FBManager::GetInstance();
  findObject<Image>("Canvas/Avatar")->picture = loadPicture("avatars/avatar_1");
  social->refreshAvatar.emit();
  EXPECT_EQ(findObject<Image>("Canvas/Avatar")->picture, social->GetAvatarSp());
}

TEST(Hub, ActionsForScenesToBindWork) {
  Driver game(offline());
  prefs::setInt("FireBallBoost", 1);
  playLevel(game, 16);
  game.tap("FireBallBoost");
  game.wait(1);
  const Ref<Object> bubble = mainscript::Instance->GetBoxCatapult_Grid()->Busy();
  hub().GameEffectRemove();
  // The level uses two colours, and the bubble may get either back once the fireball is removed.
  EXPECT_THAT(bubble->tag(), testing::AnyOf("blue", "green"));
  EXPECT_NE(hub().GetGameEffect()->parent(), bubble);
  // Puts the tag back by hand, so that a remembered colour, if one were still kept, would differ
  // from the answer expected below.
  bubble->tag("Ball");
  hub().RemovelistBall(bubble);
  EXPECT_EQ(hub().GetBallTar(bubble), "Ball") << "the colour it had is forgotten";

  const Ref<Object> spark = assemble(node("Spark"));
  hub().DestroyGameObjcet(spark, 0.5f);
  // Looks on both sides of the half second: the object is alive at 0.4 and gone at about 0.6. A
  // Ref tests false once its object is destroyed.
  game.wait(0.4f);
  EXPECT_TRUE(spark);
  game.wait(0.2f);
  EXPECT_FALSE(spark);

  const Ref<Object> menu = assemble(node("Menu").inactive());
  findObject<GameRoot>("UIManage")->ShowSettings(menu);
  EXPECT_TRUE(menu->active());
  EXPECT_FALSE(MGameSwitch::GetGameLogicActiveStatue());

  // Chosen before the call, as the destination that the loading panel goes to next.
  loadingPanel::NextLoadType = loadingPanel::LoadpanelType::map;
  hub().Faild_Map();
  game.wait(1.2f);
  EXPECT_EQ(game.scene(), "map");
  game.wait(2);
  // Keeps hold of the present map. After the next load this reference must be dead while a search
  // finds a map, which shows that the scene was built again and not kept.
  const Ref<Object> map = findObject("LevelsMap");
  hub().GameCount_map();
  game.wait(1.2f);
  EXPECT_FALSE(map);
  EXPECT_TRUE(findObject("LevelsMap"));
}

TEST(Hub, ARewardIdNamesItsKindAndItsIcon) {
  Driver game(offline());
  reachMap(game, 1);
  const struct {
    int id;
    BubbleRewardType type;
    RewardNumberType counted;
  } cases[] = {{1, BubbleRewardType::Gold, RewardNumberType::Number},
      {6, BubbleRewardType::LimitEnergy, RewardNumberType::LimitedTime}};
  for (const auto& [id, type, counted] : cases) {
    RewardNumberType kind{};
    Picture icon;
    EXPECT_EQ(hub().GetRewardType(id, kind, icon), type);
    EXPECT_EQ(kind, counted);
    // Reward ids count from 1 and the sprites from 0, so id 6 takes sprite 5.
    EXPECT_EQ(icon, hub().GetTexturemanager()->GetSprite(id - 1));
  }
  EXPECT_EQ(hub().GetTaskEnter_transform(), findObject("MainMenuPanel(Clone)/panel/TaskSystemEnter"));

  // The UI root's tables by their other keys.
  const TextureManager& tables = *hub().GetTexturemanager();
  EXPECT_EQ(tables.GetSprite(BubbleRewardType::Energy), tables.GetSprite(1));
  EXPECT_EQ(tables.GetLevelSprite(true), tables.MapLevelSprite.at(0));
  EXPECT_EQ(tables.GetStarSprite(2), tables.MaplevelStarSprite.at(2));
  // The bool has a meaning of its own and is not turned into an index: false gives sprite 1, not
  // 0.
  EXPECT_EQ(tables.GetDailySystemItemBGSprite(false), tables.GetDailySystemItemBGSprite(1));
  EXPECT_FALSE(tables.GetBubele_ballchiSprite(GameTypeManage::GameCollectType::none));
  EXPECT_EQ(tables.GetBubele_ballchiSprite(GameTypeManage::GameCollectType::stone), tables.ballChi.at(5).picture);

  // The shared pop-up can take its icon from an image on show instead.
  const Ref<GetRewardAni> popUp = game.find("UIManage/GetRewardPanlel")->get<GetRewardAni>();
  const Ref<Image> source = Object::create("Source")->add<Image>();
  source->picture = tables.GetSprite(3);
  popUp->SetImage(source);
  popUp->object().active(true);
  // Start is called by hand and stands for one showing of the pop-up, so the image or the amount
  // has to be set before it.
  popUp->Start();
  EXPECT_EQ(popUp->object().at<Image>("RewardImage")->picture, source->picture);
  EXPECT_FALSE(popUp->object().at("Amount")->active()) << "no amount was given";

  // An amount is shown once: the next item shown without one does not carry it.
  popUp->SetAmount("x3");
  popUp->Start();
  EXPECT_EQ(popUp->object().at<Text>("Amount")->text, "x3");
  EXPECT_TRUE(popUp->object().at("Amount")->active());
  popUp->Start();
  EXPECT_FALSE(popUp->object().at("Amount")->active());
}

namespace {

class SocialPicture : public OnlineGame {
 protected:
  // A linked player whose picture this install has not stored yet.
  void linkAs(const std::string& id) {
    prefs::setString("FB_ID", id);
    prefs::setString("LogonFacebook", "true");
  }
};

}  // namespace

TEST_F(SocialPicture, TheHubFetchesItForTheSixthAvatarAndForLater) {
  linkAs("515151");
  openMap();
  // The id changes after the map has opened, so a picture fetched for the first one cannot satisfy
  // the profile panel.
  linkAs("525252");
  open(UIPanelType::Menu_Profile);
  sync();
  // The item holds a picture without an asset name, unlike the ones that come with the game.
  EXPECT_EQ(pictureOf("Conent/Item6/Avatar"), "") << "downloaded";
  EXPECT_EQ(mGameDate::GetPlayerAvatar(), "Item6");

  // A third id, so that the stored picture found below must come from this call and not from the
  // profile panel's download.
  linkAs("535353");
  hub().DownLoadUseAvatar2();
  sync();
  EXPECT_TRUE(ImageManager::Instance().GetPicFormLocal("535353"));
}
