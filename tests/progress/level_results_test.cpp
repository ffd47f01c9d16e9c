/*
 * Follows a level through its ends and interruptions: the continue offer, the lost and won panels,
 * the quit question, the settings drawer and the loading panel. A test forces an outcome through
 * Journey, taps what the player would tap and compares the whole stack of open panels, the bottom
 * one being MainMenuPanel. Many checks stand just before and just after a moment in an animation,
 * so the waits add up and changing one shifts those after it. Whether the level is held is read
 * from shotWouldBeAccepted or from the game switch.
 */
#include "board/game_switches.h"
#include "board/level_data.h"
#include "board/level_status.h"
#include "drive/autoplay/player.h"
#include "drive/level_access.h"
#include "engine/audio/sound.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "kits/ads/simulated_ads.h"
#include "play/mainscript.h"
#include "progress/journey.h"
#include "services/auto_rate_panel.h"
#include "shell/game_root.h"
#include "shell/map_player.h"
#include "shell/ui_manager.h"
#include "standin/service.h"

namespace {

using Panels = std::vector<std::string>;

// Seconds from the won panel coming on top until its Next button shows; the record test checks
// this to a tenth of a second.
constexpr float kBanner = 2.3f;

}  // namespace

TEST(ContinueOffer, CoinsBuyFiveMovesThatNothingCanInterrupt) {
  Journey game(7);
  storePlayer(5, 100);
  game.start();
  game.runOutOfMoves();
  // Recording begins right before the purchase, so the request found below belongs to it and not
  // to the start of the level.
  game.server().startRecording();
  game.tap("btn_buyBubble");
  game.wait(1.2f);
  EXPECT_EQ(prefs::getInt("Gems"), 0);
  EXPECT_TRUE(std::ranges::any_of(game.server().takeRequests(), [](const standin::Request& request) {
    return request.path == "/userupdate" && request.fields.contains("coin") && request.fields.at("coin") == "0";
  }));

  // Both presses fall into the running purchase and must change nothing. Counted from the first
  // tap, the moves are still 0 at about 2.1 s and 5 at 2.4 s, and play resumes between 3.2 and 3.5
  // s.
  game.back();
  game.tap("btn_buyBubble");
  game.wait(0.9f);
  EXPECT_EQ(LevelData::LimitAmount(), 0);
  game.wait(0.3f);
  EXPECT_EQ(LevelData::LimitAmount(), 5);
  game.wait(0.8f);
  EXPECT_NE(GamePlay::Instance->GameStatus(), GameState::Playing);
  game.wait(0.3f);
  EXPECT_EQ(GamePlay::Instance->GameStatus(), GameState::Playing);
  EXPECT_TRUE(game.waitUntil(shotWouldBeAccepted, 1));
  EXPECT_EQ(game.panels(), Panels{"MainMenuPanel"});
  game.back();
  game.wait(0.5f);
  EXPECT_EQ(game.top(), "GameQuitPanel") << "play goes on, so the quit question is back";
  game.tap("Btn_No");
  game.wait(0.5f);
  // The offer must come up a second time in the same level after it was once accepted.
  game.runOutOfMoves();
}

TEST(ContinueOffer, TooFewCoinsOpenTheShopOnce) {
  Journey game(7);
  // One coin short of the price of 100.
  storePlayer(5, 99);
  game.start();
  game.runOutOfMoves();
  game.tap("btn_buyBubble");
  game.wait(0.5f);
  // Pressed while the message is still up: there must be one message and later one shop, not two.
  // The message goes about two seconds after the first press and the shop takes its place.
  game.tap("btn_buyBubble");
  EXPECT_EQ(game.text("popMessage"), "lack of coins,jumping to the shop...");
  EXPECT_EQ(objectsNamed("popMessage(Clone)"), 1);
  game.wait(1.4f);
  EXPECT_TRUE(game.find("popMessage"));
  game.wait(0.25f);
  EXPECT_FALSE(game.find("popMessage"));
  EXPECT_EQ(game.panels(), (Panels{"MainMenuPanel", "ContinuePanel", "ShopPanel"}));
  EXPECT_EQ(prefs::getInt("Gems"), 99);
}

TEST(ContinueOffer, AVideoGrantsTheMovesAndCallsOffTheShop) {
  Journey game(7);
  game.start();
  game.runOutOfMoves();
  game.tap("btn_buyBubble");
  // Pressed while the jump to the shop is still pending. The video and the wait after it last
  // longer than the two seconds the shop would need, so its absence at the end means it was called
  // off.
  game.tap("btn_watch");
  game.watchVideo();
  game.wait(2.5f);
  EXPECT_EQ(LevelData::LimitAmount(), 5);
  EXPECT_EQ(game.panels(), Panels{"MainMenuPanel"});
}

TEST(ContinueOffer, TheVideoButtonAppearsOnlyOnceAVideoIsLoaded) {
  Journey game(7);
  // Loads must be held before the game first runs, or a video would be ready by the time the offer
  // opens. Once they are released, the button has to appear on the open panel by itself.
  kits::simulatedAds().holdLoads(true);
  game.start();
  game.runOutOfMoves();
  EXPECT_FALSE(game.shown("btn_watch"));
  kits::simulatedAds().holdLoads(false);
  game.wait(1);
  EXPECT_TRUE(game.shown("btn_watch"));
}

TEST(LostPanel, WithTheLastLifeGoneRetryOffersLives) {
  Journey game(7);
  // The loss takes this one life, so the retry finds none and puts the lives panel over the lost
  // panel.
  storePlayer(1);
  game.start();
  game.lose();
  game.tap("Main/RePlayBtn");
  EXPECT_EQ(game.panels(), (Panels{"MainMenuPanel", "GameFaildPanel", "LivePanel"}));
}

TEST(LostPanel, ABoosterRetryGrantsTheOneChosenLast) {
  // Both boosters are unlocked at this level, so the choice is meant for this very try.
  Journey game(16);
  game.start();
  game.lose();
  EXPECT_EQ(prefs::getInt("Lifes"), 4);
  game.tap("BoosterBtn");
  game.watchVideo();
  game.awaitLevel();

  // Neither Back nor the confirm button may close the card while nothing is chosen.
  game.back();
  game.tap("bg/Btn");
  game.wait(0.5f);
  // Listed, so that a check can tell the card that holds up the level from a level that takes no shot.
  EXPECT_EQ(game.panels(), (Panels{"MainMenuPanel", "BoosterRetryRewardPanel"}));
  EXPECT_TRUE(game.shown("BoosterRetryRewardPanel"));
  EXPECT_FALSE(shotWouldBeAccepted());
  // Two choices and then the confirmation: the second choice replaces the first, so the stock
  // gains a fire ball and no color ball.
  for (const char* button : {"Add_Colorball", "Add_Fire", "bg/Btn"}) game.tap(button);
  EXPECT_EQ(game.panels(), Panels{"MainMenuPanel"});
  EXPECT_EQ(prefs::getInt("FireBallBoost"), 1);
  EXPECT_EQ(prefs::getInt("ColorBallBoost"), 0);
  EXPECT_TRUE(game.waitUntil(shotWouldBeAccepted, 6));
  // The full count shows that none of the taps on the card was taken for a shot.
  EXPECT_EQ(LevelData::LimitAmount(), Journey::kMoves);
}

// A level and the sentence its card must show.
struct RetryAdvice {
  int level;
  const char* advice;
};

class BoosterRetryCard : public testing::TestWithParam<RetryAdvice> {};

// The boosters still locked in the level go to the stock, and the card does not promise them for this try.
TEST_P(BoosterRetryCard, SaysWhatTheChoiceIsFor) {
  const auto [level, advice] = GetParam();
  Journey game(level);
  game.start();
  game.lose();
  game.tap("BoosterBtn");
  game.watchVideo();
  game.awaitLevel();
  ASSERT_TRUE(game.shown("BoosterRetryRewardPanel"));
  EXPECT_EQ(game.text("BoosterRetryRewardPanel/bg/Advice"), advice);
}

// The levels stand on both sides of each change: one booster unlocks at 6 and the other at 15.
// Test names are made from the level alone and must be unique, so a level can be listed only once.
INSTANTIATE_TEST_SUITE_P(Levels, BoosterRetryCard,
    testing::Values(RetryAdvice{5, "Pick one to keep for later"}, RetryAdvice{6, "Locked ones are kept for later"},
        RetryAdvice{14, "Locked ones are kept for later"}, RetryAdvice{15, "Pick one for this try"}),
    [](const testing::TestParamInfo<RetryAdvice>& info) { return "Level" + std::to_string(info.param.level); });

TEST(LostPanel, BackOffersTheLevelAgainOnTheMapButCloseDoesNot) {
  Journey game(7);
  game.start();
  game.lose();
  // Back and the close button both lead to the map, but only Back opens the level's card there.
  game.back();
  ASSERT_TRUE(game.awaitTop("GameStarPanel", 5));
  EXPECT_EQ(game.text("GameStarPanel/Panel/Main/Image"), "Level 7");

  game.wait(0.5f);
  game.tap("Panel/Main/Btn");
  game.awaitLevel();
  game.lose();
  game.tap("GameFaildPanel/Panel/Main/CloseBtn");
  // Waits a second longer than the card was given above, so that a late one would be caught. The
  // wait also gives the map time to load.
  EXPECT_FALSE(game.awaitTop("GameStarPanel", 6));
  EXPECT_EQ(game.scene(), "map");
}

TEST(WonPanel, BubblesStillFallingWhenTheResultIsStoredEarnNoPointsTheRecordLacks) {
  // A plain Driver plays level 1 shot by shot, because a win forced through Journey would not
  // leave bubbles falling as a real one does.
  Driver game({.game = {.offline = true}, .level = 1});
  ASSERT_TRUE(autoplay::playLevel(game).won);
  // Read as soon as the level is won, so that points added during the wait below would show as a
  // difference.
  const int recorded = prefs::getInt("Score1");
  game.wait(6);  // long enough for the last bubbles to land in a cup
  EXPECT_EQ(mainscript::Score, recorded);
  EXPECT_EQ(game.text("GameCountPanel/Panel/Main/Text_score"), std::to_string(recorded));
}

TEST(WonPanel, ARecordShowsStarsAndBadgeAndALowerReplayKeepsIt) {
  Journey game(7);
  game.start();
  game.win(50000);
  game.wait(kBanner - 0.1f);
  EXPECT_FALSE(game.shown("NextBtn"));
  game.wait(0.1f);
  EXPECT_TRUE(game.shown("NextBtn"));

  // Counted from the panel's showing, each star lands 0.6 s after the one before, the record badge at 1 s.
  const auto scale = [&](int star) { return game.find(fmt::format("star_{}", star))->scale().x; };
  float now = 0;
  // Turns moments into waits: after at(0.75f), at(0.85f) waits 0.1 s, since exchange hands back
  // the old moment while storing the new one. The moments must therefore rise.
  const auto at = [&](float moment) { game.wait(moment - std::exchange(now, moment)); };
  at(0.75f);
  // A star is larger than its final size until it lands, so each pair of checks brackets one
  // landing. The middle star rests at 1, the outer two at 0.8.
  EXPECT_GT(scale(0), 0.8f);
  at(0.85f);
  EXPECT_FLOAT_EQ(scale(0), 0.8f);
  at(0.95f);
  EXPECT_FALSE(game.shown("NewGradeIcon"));
  at(1.05f);
  EXPECT_TRUE(game.shown("NewGradeIcon"));
  at(1.35f);
  EXPECT_GT(scale(1), 1);
  at(1.45f);
  EXPECT_FLOAT_EQ(scale(1), 1);
  at(1.95f);
  EXPECT_GT(scale(2), 0.8f);
  at(2.05f);
  EXPECT_FLOAT_EQ(scale(2), 0.8f);
  // Read from the store and not taken as 50000, since the bonus shot may have added points.
  const int best = prefs::getInt("Score7");
  EXPECT_EQ(game.text("Text_score"), std::to_string(best));

  game.tap("Main/RePlayBtn");
  game.awaitLevel();
  // Enough for the first star but not the third. The wait runs past the 2 s at which a third star
  // would have landed, so a scale of 0 means it was not given.
  game.win(10000);
  game.wait(kBanner + 2.5f);
  EXPECT_FALSE(game.shown("NewGradeIcon"));
  EXPECT_EQ(game.find("star_2")->scale().x, 0);
  EXPECT_EQ(prefs::getInt("Score7"), best);
}

TEST(WonPanel, BackJustBeforeItShowsCostsNoLifeAndLeadsToTheNextLevel) {
  Journey game(7);
  game.start();
  game.win(10000);
  // Back is pressed before the Next button has appeared. The win still has to count: the map
  // offers level 8 and all five lives remain.
  game.wait(kBanner - 0.15f);
  game.back();
  ASSERT_TRUE(game.awaitTop("GameStarPanel", 5));
  EXPECT_EQ(game.text("GameStarPanel/Panel/Main/Image"), "Level 8");
  EXPECT_EQ(prefs::getInt("Lifes"), 5);
}

TEST(WonPanel, NextWaitsForTheRatingPromptAndAdvancesOnce) {
  Journey game(7);
  // Journey stores this key, which keeps the rating prompt away; here the prompt is wanted.
  prefs::erase("GamePingjia");
  game.start();
  AutoRatePanel::GamePlayNumber(5);
  game.win(10000);
  game.wait(kBanner + 0.5f);
  game.tap("NextBtn");
  ASSERT_EQ(game.top(), "AutoRatePanel");
  // The level number must not move on while the prompt is open.
  EXPECT_EQ(prefs::getInt("OpenLevel"), 7);

  UIManager::Instance().PopPanel(true);
  // Emitted on the button itself, so the press arrives whatever the panel does with input. Closing
  // the prompt already leads onward, and this extra press must not make it 9.
  game.find("NextBtn")->get<Button>()->clicked.emit();
  game.awaitLevel();
  EXPECT_EQ(prefs::getInt("OpenLevel"), 8);
  EXPECT_EQ(game.panels(), Panels{"MainMenuPanel"});
}

TEST(QuitQuestion, NoResumesWithoutAShotAndYesCostsALife) {
  Journey game(7);
  game.start();
  game.back();
  game.wait(0.5f);
  EXPECT_FALSE(shotWouldBeAccepted());
  game.tap("Btn_No");
  game.wait(0.5f);
  EXPECT_TRUE(shotWouldBeAccepted());
  // The tap on No must not fall through to the field as a shot.
  EXPECT_EQ(LevelData::LimitAmount(), Journey::kMoves);

  game.back();
  game.wait(0.5f);
  game.tap("Btn_Yes");
  // The level also runs out while the answer is being carried out. There must still be one lost
  // panel and one life gone, 5 to 4.
  LevelData::LimitAmount(0);
  GamePlay::Instance->GameStatus(GameState::GameOver);
  EXPECT_EQ(game.panels(), (Panels{"MainMenuPanel", "GameFaildPanel"}));
  EXPECT_EQ(prefs::getInt("Lifes"), 4);
}

TEST(QuitQuestion, TheEndOfTheLevelWithdrawsItForGood) {
  Journey game(7);
  game.start();
  game.back();
  // The win arrives before the question has had time to open. Neither the pending question nor a
  // new Back or settings press may then put anything over the ending level.
  GamePlay::Instance->GameStatus(GameState::Win);
  game.back();
  game.wait(0.5f);
  game.tap("UIManage/Settings");
  game.wait(0.5f);
  EXPECT_EQ(game.panels(), Panels{"MainMenuPanel"});
  EXPECT_FALSE(GameRoot::IsOpenSettingpanel);
  EXPECT_FALSE(MGameSwitch::GetGameLogicActiveStatue());
}

TEST(LevelSettings, TheDrawerHoldsTheLevelAndSwitchesSound) {
  Journey game(7);
  game.start();
  game.tap("UIManage/Settings");
  game.wait(0.5f);
  EXPECT_FALSE(shotWouldBeAccepted());
  game.tap("MenuSettings/SoundOff");
  // The fallback of 1 makes sure a 0 was really written; a missing key would fail.
  EXPECT_EQ(prefs::getInt("Sound", 1), 0);
  EXPECT_TRUE(game.shown("MenuSettings/SoundOff/Off"));
  const Ref<SoundSource> music = findObject<SoundSource>("Music (1)");
  // Sound and music have separate switches, so the music plays on until its own is pressed.
  EXPECT_TRUE(music->playing());
  game.tap("MenuSettings/MusicOff");
  EXPECT_EQ(prefs::getInt("Music", 1), 0);
  EXPECT_FALSE(music->playing());
  game.tap("MenuSettings/Dim");
  game.wait(0.5f);
  EXPECT_TRUE(shotWouldBeAccepted());
  EXPECT_EQ(LevelData::LimitAmount(), Journey::kMoves);

  game.tap("UIManage/Settings");
  game.wait(0.5f);
  // The drawer gives way to the quit question, and the level stays held across the change.
  game.tap("MenuSettings/Quit");
  game.wait(0.5f);
  EXPECT_EQ(game.top(), "GameQuitPanel");
  EXPECT_FALSE(GameRoot::IsOpenSettingpanel);
  EXPECT_FALSE(shotWouldBeAccepted());
}

namespace {

// From the pause drawer of a level that has started.
void openHelpCardInLevel(Journey& game) {
  game.start();
  game.tap("UIManage/Settings");
  game.wait(0.5f);
  game.tap("MenuSettings/Info");
  game.wait(0.5f);
}

}  // namespace

// The help card shades the whole level alike: the open drawer hides under it and comes back, the level still held.
TEST(LevelSettings, TheHelpCardStandsInForTheDrawer) {
  Journey game(7);
  openHelpCardInLevel(game);
  EXPECT_EQ(game.find("MenuSettings")->get<Group>()->opacity, 0);
  game.tap("HelpCard/Step1/btn");
  game.wait(0.5f);
  EXPECT_FALSE(game.find("HelpCard"));
  EXPECT_EQ(game.find("MenuSettings")->get<Group>()->opacity, 1);
  EXPECT_FALSE(shotWouldBeAccepted());
  game.tap("MenuSettings/Dim");
  game.wait(0.5f);
  EXPECT_TRUE(shotWouldBeAccepted());
}

// Back takes away what lies on top, one thing at a time: the card, the drawer, then the quit question.
TEST(LevelSettings, BackClosesTheHelpCardFirst) {
  Journey game(7);
  openHelpCardInLevel(game);
  game.back();
  game.wait(0.5f);
  EXPECT_FALSE(game.find("HelpCard"));
  EXPECT_EQ(game.find("MenuSettings")->get<Group>()->opacity, 1);
  EXPECT_TRUE(GameRoot::IsOpenSettingpanel);
  EXPECT_FALSE(shotWouldBeAccepted());
  game.back();
  game.wait(0.5f);
  EXPECT_FALSE(GameRoot::IsOpenSettingpanel);
  EXPECT_EQ(game.panels(), Panels{"MainMenuPanel"});
  game.back();
  game.wait(0.5f);
  EXPECT_EQ(game.top(), "GameQuitPanel");
}

TEST(LevelPanels, TheRankingOpensOverEachAndBackReturnsToIt) {
  Journey game(7);
  game.openMap();
  game.choose();
  // Expects the named panel on top and leaves it there, with its main card visible again, so the
  // test can go on from that panel.
  const auto visitRanking = [&](const std::string& panel) {
    game.wait(1.5f);  // the ranking slides out from under the card
    game.tap(panel + "/Panel/Ranking/btn_more");
    game.wait(0.5f);
    EXPECT_EQ(game.top(), "RankingPanel");
    game.back();
    game.wait(0.5f);
    EXPECT_EQ(game.top(), panel);
    EXPECT_TRUE(game.shown(panel + "/Panel/Main"));
  };
  visitRanking("GameStarPanel");

  game.tap("GameStarPanel/Panel/Main/CloseBtn");
  // The button stops taking input at once, while the panel itself needs up to half a second to go.
  EXPECT_FALSE(game.find("GameStarPanel/Panel/Main/CloseBtn")->get<Image>()->takesInput) << "a second press";
  game.wait(0.5f);
  EXPECT_EQ(game.panels(), Panels{"MainMenuPanel"});
  EXPECT_FALSE(game.find("GameStarPanel"));

  game.choose();
  game.tap("Panel/Main/Btn");
  game.awaitLevel();
  game.lose();
  visitRanking("GameFaildPanel");
  // Object names are case-sensitive: the button is RePlayBtn, and this spelling must find nothing
  // visible.
  EXPECT_FALSE(game.shown("GameFaildPanel/Panel/Main/ReplayBtn"));
  game.tap("GameFaildPanel/Panel/Main/RePlayBtn");
  game.awaitLevel();
  game.win(10000);
  game.wait(kBanner + 0.5f);
  visitRanking("GameCountPanel");
}

TEST(QuitQuestion, APromptOverItLetsTheLevelRunUntilItIsBack) {
  Journey game(7);
  game.start();
  game.back();
  game.wait(0.5f);
  // The key brings up the rating prompt over the question. While it is on top the level logic
  // runs, and removing it must hold the level again.
  game.key('r');
  ASSERT_EQ(game.top(), "AutoRatePanel");
  EXPECT_TRUE(MGameSwitch::GetGameLogicActiveStatue());
  UIManager::Instance().PopPanel(true);
  EXPECT_EQ(game.top(), "GameQuitPanel");
  EXPECT_FALSE(MGameSwitch::GetGameLogicActiveStatue());
}

TEST(LoadingPanel, CoveredItStillLoadsAndUncoveredItLoadsOnceMore) {
  Journey game(7);
  game.openMap();
  // True once the map present at the call is gone and another stands in its place. Two calls in a
  // row thus prove two separate loads.
  const auto mapLoads = [&] {
    const Ref<Object> map = findObject("LevelsMap");
    return game.waitUntil([&] { return !map && findObject("LevelsMap"); }, 2.5f);
  };
  // Set before the push, so that the panel finds what it is to load.
  loadingPanel::NextLoadType = loadingPanel::LoadpanelType::map;
  UIManager::Instance().PushPanel(UIPanelType::loadingPanel);
  game.wait(0.2f);
  // Covered after 0.2 s, in the middle of its own fade. The cover must fade out fully, yet its
  // load still goes ahead, and showing it again starts another.
  UIManager::Instance().PushPanel(UIPanelType::RankingPanel);
  const Ref<Group> cover = UIManager::Instance().GetPanel(UIPanelType::loadingPanel)->GetCanvasGroup();
  game.wait(0.9f);
  EXPECT_EQ(cover->opacity, 0);
  UIManager::Instance().PopPanel(true);
  game.wait(0.5f);
  EXPECT_GT(cover->opacity, 0.5f);
  EXPECT_TRUE(mapLoads());
  EXPECT_TRUE(mapLoads());
  game.wait(1.5f);
  EXPECT_EQ(game.panels(), Panels{"MainMenuPanel"});
}
