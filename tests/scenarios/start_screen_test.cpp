/*
 * These scenarios drive the start screen by its buttons: the consent and its pages, the way
 * through loading and map into a level, the settings drawer, and a restart after an abrupt end.
 * They compare scenes, stored preferences and visible objects at chosen moments, so the lengths of
 * the waits are part of what is tested. Scenarios about a returning player call storeVeteran
 * before they touch the screen.
 */
#include "engine/audio/sound.h"
#include "engine/core/fault.h"
#include "engine/input/input.h"
#include "kits/device/simulated_device.h"
#include "shell/loading_page.h"
#include "shell/map_player.h"
#include "shell/sound_base.h"
#include "support/separate_session.h"

using testing::ElementsAre;
using testing::HasSubstr;

TEST(StartScreen, NewcomerConsentsAndIsTakenIntoLevelOne) {
  Driver game;
  // While the consent is unanswered the play button cannot be tapped, and the driver reports that
  // by throwing.
  EXPECT_THROW(game.tap("btn_play"), DriveError);
  game.tap("Btn2");
  EXPECT_EQ(kits::simulatedDevice().openedLinks.at(0).link, "https://policy.popcomb.example/protocol/privacy.txt");
  EXPECT_THAT(game.text("Page/Panel/Text"), HasSubstr("data folder"));
  game.tap("Page/Panel/Back");
  game.tap("BtnAccept");
  EXPECT_EQ(prefs::getString("ShowPolicyPanel"), "true");

  game.tap("btn_play");
  game.pressScreen({150, 1220});  // a finger that rests on the interface must not stop the way in
  // Counted from here, the scene is still loading at 1.1 s, the map by 1.3 s, still the map at 3.1
  // s and the game by 3.4 s.
  game.wait(1.1f);
  EXPECT_EQ(game.scene(), "loading");
  game.wait(0.2f);
  EXPECT_EQ(game.scene(), "map");
  game.wait(1.8f);
  EXPECT_EQ(game.scene(), "map");
  game.wait(0.3f);
  EXPECT_EQ(game.scene(), "game");
  EXPECT_EQ(prefs::getInt("OpenLevel"), 1);
  EXPECT_FALSE(game.find("Canvas_load"));
  EXPECT_EQ(SoundBase::Instance->mAudioSource->volume(), 1) << "a fresh install has its sound on";
}

// The titles in blue read as links, so a tap on the words opens their pages as the buttons do.
TEST(StartScreen, TheBlueWordsOfTheConsentOpenTheirPages) {
  Driver game;
  game.wait(1);
  game.tap("PolicyPanel/Panel/Image/Text/Link1");
  game.tap("Page/Panel/Back");
  game.tap("PolicyPanel/Panel/Image/Text/Link2");
  const auto& opened = kits::simulatedDevice().openedLinks;
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(opened[0].link, "https://policy.popcomb.example/protocol/tos.txt");
  EXPECT_EQ(opened[1].link, "https://policy.popcomb.example/protocol/privacy.txt");
  EXPECT_FALSE(game.find("PolicyPanel/Panel/Image/Text/Link3"));
}

TEST(StartScreen, OnlyPhonesRememberConsent) {
  Driver game(offline());
  storeVeteran(0);
  kits::simulatedDevice().reportedPlatform = kits::Platform::Desktop;
  EXPECT_TRUE(game.shown("PolicyPanel"));
}

TEST(StartScreen, PlayCountsOnce) {
  Driver game(offline());
  storeVeteran(3);
  game.tap("btn_play");
  game.wait(0.4f);
  // The second press calls the page directly, 0.4 s after the first. If it counted, it would load
  // the map again at about 1.7 s, within the wait below.
  findObject<loadingPage>("Canvas_load")->clickPlay();
  game.wait(0.9f);
  // The reference turns false once its object is gone, so it tells this map from a second one
  // loaded in its place.
  const Ref<Object> map = game.find("LevelsMap");
  game.wait(2);
  EXPECT_TRUE(map);
}

TEST(StartScreen, DrawerSwitchesAreStoredAndItsExitDialogDoesNotCostTheMapItsInterface) {
  Driver game(offline());
  storeVeteran(3);
  game.tap("OpenBtn");
  game.wait(0.5f);
  game.tap("MusicOff");
  game.tap("SoundOff");
  // The default of 1 makes a missing key fail as well; only a stored 0 passes.
  EXPECT_EQ(prefs::getInt("Music", 1), 0);
  EXPECT_EQ(prefs::getInt("Sound", 1), 0);
  EXPECT_TRUE(game.shown("SoundOff/Off"));
  EXPECT_FALSE(game.shown("SoundOff/On"));

  game.tap("Quit");
  game.wait(1);
  game.tap("CloseBtn");
  game.wait(1);
  game.tap("btn_play");
  game.wait(2);
  EXPECT_THAT(game.panels(), ElementsAre("MainMenuPanel"));
  EXPECT_TRUE(game.shown("MainMenuPanel/Setting/Btns/MusicOff/Off"));
  EXPECT_FALSE(findObject<SoundSource>("Music")->playing());
}

TEST(StartScreen, ANewcomerWhoLeavesLevelOneAbruptlyIsNotAskedAgainAndPaysALife) {
  const TemporaryFolder data;
  const DriverOptions options = keptIn(data);
  runAndKill(options, [](Driver& game) {
    game.tap("BtnAccept");
    game.tap("btn_play");
    // A newcomer is in the level after about 3.4 s, so the session ends in the middle of play.
    game.wait(6);
  });

  Driver game(options);
  EXPECT_EQ(prefs::getString("ShowPolicyPanel"), "true");
  EXPECT_EQ(prefs::getInt("Lifes"), 5);
  // The default of -1 tells a stored zero from a key never written.
  EXPECT_EQ(prefs::getInt("Gems", -1), 0);
  EXPECT_EQ(prefs::getInt("Lauched"), 1);
  EXPECT_EQ(prefs::getInt("OpenLevel"), 1);
  // The mark left by the broken-off level is still set here, with all 5 lives in stock. On the map
  // the life is charged, giving "4/5", and the mark returns to 0.
  EXPECT_EQ(prefs::getInt("shamSpendLife"), 1) << "the first session reached the level";
  game.wait(1);
  EXPECT_FALSE(game.find("PolicyPanel"));
  game.tap("btn_play");
  game.wait(5);
  EXPECT_EQ(game.scene(), "map");
  EXPECT_EQ(game.text("LifeArea/heart/Text"), "4/5");
  EXPECT_EQ(prefs::getInt("shamSpendLife"), 0);
}
