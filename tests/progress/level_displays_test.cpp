/*
 * Checks the small displays around a running level: the score bar, the sliding task tip and the
 * older menu windows. Each test starts a real level and then sets scores or targets directly, or
 * builds a bare window in code and calls its methods. Results are read from the shared game
 * status, the stored boosters and the coin and life counts, so the steps within a test build on
 * one another.
 */
#include "board/level_data.h"
#include "board/level_status.h"
#include "content/ui/kit.h"
#include "engine/audio/sound.h"
#include "engine/build/spawn.h"
#include "meta/boost_shop.h"
#include "meta/task_system.h"
#include "play/mainscript.h"
#include "progress/journey.h"
#include "progress/menu_animator.h"
#include "progress/player_store.h"
#include "progress/score_bar.h"
#include "progress/task_tip.h"
#include "services/ads_events.h"

namespace {

// Builds only the children these tests need. The name matters: the same method acts differently on
// a menu called Shop, LiveShop or MenuPreGameOver.
Ref<AnimationManager> menu(std::string name) {
  return assemble(node(std::move(name), node("Image", node("Video"), node("Star1").inactive(), node("Star2").inactive(),
                                            node("Star3").inactive(), text("Scores", "", {})))
                      .with<AnimationManager>())
      ->get<AnimationManager>();
}

}  // namespace

TEST(ScoreBar, MarksStandAtTheThresholdsAndLightUp) {
  Journey game(7);
  game.start();
  const Ref<Object> bar = game.find("TopBar/Slider");
  // Positions count from the middle of the bar, as if its full width stood for 33000 points: 10000
  // / 33000 - 0.5 = -0.197 and 30000 / 33000 - 0.5 = 0.409. A score of 20000 then fills 0.606 of
  // it.
  EXPECT_NEAR(bar->at("Star1")->localPosition().x / bar->size().x, -0.197f, 0.001f);
  EXPECT_NEAR(bar->at("Star3")->localPosition().x / bar->size().x, 0.409f, 0.001f);

  mainscript::Score = 20000;
  game.wait(5);
  EXPECT_NEAR(bar->get<Slider>()->value(), 0.6f, 0.01f);
  EXPECT_TRUE(game.shown("Star2/Lit"));
  EXPECT_FALSE(game.shown("Star3/Lit"));

  // About 0.6 plus 0.7 runs past the end. IsFull reports that once and then answers false, so
  // asking changes the state and the two checks cannot be merged.
  ProgressBarScript::Instance->AddValue(0.7f);
  EXPECT_TRUE(ProgressBarScript::Instance->IsFull());
  EXPECT_FALSE(ProgressBarScript::Instance->IsFull());
}

TEST(TaskTip, SlidesThroughWhenThereIsATask) {
  Journey game(7);
  game.start();
  const Ref<GameTaskTip> tip = game.find("GameTaskTip")->get<GameTaskTip>();
  // A target of zero means no task, and the tip stays parked at 700, to the right of its place.
  TaskSystem::Out_LineTaskTarget = 0;
  tip->ShowPanel(true);
  game.wait(1);
  EXPECT_EQ(tip->object().localPosition().x, 700);

  TaskSystem::Out_LineTaskTarget = 10;
  tip->ShowPanel(true);
  game.wait(1);
  EXPECT_NEAR(tip->object().localPosition().x, 0, 0.01f);
  EXPECT_EQ(game.text("GameTaskTip/Slider"), "7-10");
  EXPECT_FLOAT_EQ(tip->object().at<Slider>("Slider")->value(), 0.7f);
  // After about a second in view the tip leaves to the left. Each later part of the test waits
  // this out before showing it again.
  game.wait(2);
  EXPECT_NEAR(tip->object().localPosition().x, -700, 0.01f);

  // A goal already passed, its reward not yet claimed, reads as met.
  TaskSystem::Out_LineTaskTarget = 5;
  tip->ShowPanel(true);
  game.wait(1);
  EXPECT_EQ(game.text("GameTaskTip/Slider"), "5-5");
  EXPECT_FLOAT_EQ(tip->object().at<Slider>("Slider")->value(), 1);
  game.wait(2);

  // Passing false selects the daily task, which has its own target and its own progress, still 0
  // here.
  TaskSystem::Out_DayTaskTarget = 40;
  tip->ShowPanel(false);
  game.wait(1);
  EXPECT_EQ(game.text("GameTaskTip/Slider"), "0-40");
}

TEST(SimpleMenus, TheOlderBoosterWindowHoldsTheLevelWhileOpenAndSellsOneBooster) {
  Journey game(7);
  storePlayer(5, 41);
  game.start();
  const Ref<Object> window = assemble(node("BoostShop").with<BoostShop>());
  const Ref<BoostShop> shop = window->get<BoostShop>();
  // The window is assembled without any content, so its menu, booster and price are filled in by
  // hand before it can sell.
  shop->menu = menu("Shop");
  shop->boostType = BoostType::FireBallBoost;
  shop->price = 29;
  EXPECT_EQ(GamePlay::Instance->GameStatus(), GameState::Pause);
  // The window has to undo this on the next frame, which shows that the pause is renewed and not
  // just set on opening.
  GamePlay::Instance->GameStatus(GameState::Playing);
  game.tick();
  EXPECT_EQ(GamePlay::Instance->GameStatus(), GameState::Pause) << "every frame while it is open";

  // 41 coins less the price of 29 leave 12.
  shop->BuyBoost();
  EXPECT_EQ(prefs::getInt("FireBallBoost"), 1);
  EXPECT_EQ(InitScript::Gems, 12);

  window->active(false);
  GamePlay::Instance->GameStatus(GameState::Playing);
  game.tick();
  EXPECT_EQ(GamePlay::Instance->GameStatus(), GameState::Playing);
}

TEST(SimpleMenus, SellMovesBoostersAndCoinsAndCountTheScore) {
  Journey game(7);
  storePlayer(5, 41);
  game.start();
  // The 12 extra moves cost 12 coins, which takes the purse from 41 to 29. That is why a booster
  // at 30 is then refused and one at 29 empties it, and why the pack of 150 brings the count to
  // exactly 150.
  menu("MenuPreGameOver")->Play();
  EXPECT_EQ(LevelData::LimitAmount(), Journey::kMoves + 12);
  EXPECT_EQ(GamePlay::Instance->GameStatus(), GameState::WaitAfterClose);

  menu("Shop")->BuyBoost(BoostType::FireBallBoost, 30);
  EXPECT_EQ(prefs::getInt("FireBallBoost"), 0);
  menu("Shop")->BuyBoost(BoostType::FireBallBoost, 29);
  EXPECT_EQ(prefs::getInt("FireBallBoost"), 1);
  // The amount is taken from the pack's Count label, "x 150".
  menu("GemsShop")->Buy(assemble(node("Pack4", text("Count", "x 150", {}))));
  EXPECT_EQ(InitScript::Gems, 150);

  // Past the second star mark of 20000 but short of the third.
  mainscript::Score = 20250;
  game.wait(5);
  menu("MenuComplete")->OnFinished();
  game.wait(1.5f);
  EXPECT_EQ(game.text("MenuComplete/Image/Scores"), "20250");
  EXPECT_TRUE(game.shown("MenuComplete/Image/Star2"));
}

TEST(SimpleMenus, TheirOlderButtonsStillKeepTheirWord) {
  Journey game(7);
  storePlayer(2, 9);
  game.start();
  const auto clicks = [] { return std::ranges::count(audio::history(), "button", &audio::Played::name); };
  // Starting the level has clicked buttons already, so only the difference counts.
  const auto before = clicks();
  menu("Shop")->PlaySoundButton();
  menu("Shop")->OpenBoostShop(BoostType::ColorBallBoost);
  EXPECT_EQ(clicks(), before + 2);

  const Ref<Object> priced = assemble(node("Buy", text("Price", "10", {})));
  const Ref<AnimationManager> lives = menu("LiveShop");
  // The price is read from the button's label. With 9 coins against 10 nothing is bought and the
  // window stays; one more coin fills the lives from 2 to 5, spends all 10 and closes it.
  lives->BuyLife(priced);
  EXPECT_EQ(InitScript::Lifes, 2);
  EXPECT_TRUE(lives->object().active());
  InitScript::Instance->AddGems(1);
  lives->BuyLife(priced);
  EXPECT_EQ(InitScript::Lifes, 5);
  EXPECT_EQ(InitScript::Gems, 0);
  EXPECT_FALSE(lives->object().active());

  menu("LiveShop")->ShowAds();
  EXPECT_EQ(AdsEvents::THIS->currentReward, RewardedAdsType::GetLifes);
  const Ref<AnimationManager> goOn = menu("MenuPreGameOver");
  goOn->ShowAds();
  EXPECT_EQ(AdsEvents::THIS->currentReward, RewardedAdsType::GetGoOn);
  EXPECT_TRUE(goOn->object().active());
  goOn->Next();
  EXPECT_FALSE(goOn->object().active());

  GamePlay::Instance->GameStatus(GameState::Pause);
  menu("PlayMain")->PlayTutorial();
  EXPECT_EQ(GamePlay::Instance->GameStatus(), GameState::Playing);
  const RoutineHandle pause = menu("Pause")->startRoutine(menu("Pause")->Close());
  // The closing routine takes between 0.4 and 0.6 seconds.
  game.wait(0.4f);
  EXPECT_TRUE(pause.running());
  game.wait(0.2f);
  EXPECT_FALSE(pause.running());

  InitScript::Instance->SpendLife(5);
  menu("MenuPlay")->Play();
  game.tick(2);
  EXPECT_TRUE(mainscript::Instance) << "without lives the level stays";
  InitScript::Instance->RestoreLifes();
  // The life is taken at the press, before the new level has loaded. No frame may run between this
  // and awaitLevel, which must still see the old level in order to notice its replacement.
  menu("MenuPlay")->Play();
  EXPECT_EQ(InitScript::Lifes, 4);
  game.awaitLevel();
}
