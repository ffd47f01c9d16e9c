/*
 * Runs the simple menus that share AnimationManager and tells them apart by object name, so one
 * handler serves several menus and renaming an object changes what its buttons do. Coins and lives
 * change through InitScript, and the paid paths check the balance before they spend. Most ways out
 * end in CloseMenu, which also loads the map or lets a paused level go on where the menu calls for
 * it.
 */
#include "board/level_data.h"
#include "board/level_status.h"
#include "engine/ui/text.h"
#include "kits/device/device.h"
#include "play/mainscript.h"
#include "progress/game_data.h"
#include "progress/menu_animator.h"
#include "progress/panel_parts.h"
#include "progress/player_store.h"
#include "services/ads_events.h"
#include "shell/audio_manager.h"
#include "shell/sound_base.h"

namespace {

constexpr int kGoOnPrice = 12;
constexpr int kGoOnMoves = 12;
constexpr int kScoreStep = 500;
constexpr float kStarSeconds = 0.5f;
constexpr std::array<std::string_view, 4> kPacks{"Pack1", "Pack2", "Pack3", "Pack4"};

void playClip(const Sound& clip) { SoundBase::Instance->mAudioSource->playOnce(clip); }

void loadScene(std::string name) {
  logInfo("LoadingScense");
  scenes::load(std::move(name));
}

Ref<Object> starOf(const Object& menu, int number) { return menu.at(fmt::format("Image/Star{}", number)); }

}  // namespace

void AnimationManager::onEnable() {
  // The swish is skipped when a menu is enabled before SoundBase exists.
  if (PlayOnEnable && SoundBase::Instance) playClip(SoundBase::Instance->swish.at(0));
  if (isMenu("MenuPlay")) {
    const int stars = MGameDataInfo::GetStarForLevel(GetGameData::GetOpeningLevel());
    // These stars count from 1: with 2 stored, Star1 and Star2 show and the rest are hidden. Both
    // states are set, because the menu may last have shown another level.
    for (int number = 1; number <= kMostStars; ++number) starOf(object(), number)->active(number <= stars);
  }
  if (isMenu("MenuPreGameOver")) object().at("Image/Video")->active(false);
}

void AnimationManager::onDisable() {
  // This runs for all menus, so it uses find, which may come back empty, and not at. It undoes the
  // hiding done for MenuPreGameOver.
  if (const Ref<Object> video = object().find("Image/Video")) video->active(true);
}

void AnimationManager::OnFinished() {
  if (isMenu("MenuComplete")) {
    startRoutine(revealStars());
    startRoutine(countScore());
  }
  if (isMenu("MenuPlay")) InitScript::Instance->currentTarget = LevelData::GetTarget(GetGameData::GetOpeningLevel());
  if (isMenu("MenuPreGameOver")) object().at("Image/Video")->active(false);
}

Routine AnimationManager::revealStars() {
  for (int number = 1; number <= mainscript::Instance->stars; ++number) {
    // The star shows first and its sound follows half a second later, just before the next star.
    starOf(object(), number)->active(true);
    co_await seconds(kStarSeconds);
    playClip(SoundBase::Instance->hit);
  }
}

Routine AnimationManager::countScore() {
  const Ref<Text> label = object().at<Text>("Image/Scores");
  // A score of 1200 shows 0, 500 and 1000, one per frame, and the line after the loop sets the
  // exact 1200. A score of 0 skips the loop and still gets its label.
  for (int shown = 0; shown < mainscript::Score; shown += kScoreStep) {
    label->text = std::to_string(shown);
    co_await nextFrame();
  }
  label->text = std::to_string(mainscript::Score);
}

void AnimationManager::PlaySoundButton() { playButtonSound(); }

void AnimationManager::BuyGems() { playButtonSound(); }

void AnimationManager::BuyLifeShop() { playButtonSound(); }

void AnimationManager::Play() {
  playButtonSound();
  if (isMenu("MenuPreGameOver")) return payToGoOn();
  if (isMenu("MenuGameOver") || isMenu("PlayMain")) return loadScene("map");
  if (!isMenu("MenuPlay")) return;
  if (InitScript::Lifes < 1) return BuyLifeShop();
  // The life is taken before the scene changes, and only after the check above has found at least
  // one.
  InitScript::Instance->SpendLife(1);
  loadScene("game");
}

void AnimationManager::payToGoOn() {
  // 12 coins are just enough and leave 0; with 11 the level does not go on. GoOnFailed itself
  // takes no payment, so the check and the spending must come before it.
  if (InitScript::Gems < kGoOnPrice) return BuyGems();
  InitScript::Instance->SpendGems(kGoOnPrice);
  GoOnFailed();
}

void AnimationManager::GoOnFailed() {
  resumeLevelWith(kGoOnMoves);
  object().active(false);
}

// Several steps can apply to one menu, and all end with the swish and the menu hidden.
// MenuPreGameOver counts as declined here and sounds the game over. Only a level in the Pause
// state is moved on, so closing a menu over a level in another state leaves that state alone.
void AnimationManager::CloseMenu() {
  playButtonSound();
  if (isMenu("MenuPreGameOver")) ShowGameOver();
  if (isMenu("MenuComplete") || isMenu("MenuGameOver")) loadScene("map");
  if (scenes::activeName() == "game" && GamePlay::Instance->GameStatus() == GameState::Pause) {
    GamePlay::Instance->GameStatus(GameState::WaitAfterClose);
  }
  playClip(SoundBase::Instance->swish.at(1));
  object().active(false);
}

void AnimationManager::ShowGameOver() {
  playClip(SoundBase::Instance->gameOver);
  object().active(false);
}

void AnimationManager::Next() {
  playButtonSound();
  CloseMenu();
}

void AnimationManager::Buy(Ref<Object> pack) {
  playButtonSound();
  playClip(SoundBase::Instance->coins);
  if (std::ranges::count(kPacks, pack->name()) == 0) return;
  // The label must read like "x 50", which gives 50; any text that does not parse makes value()
  // throw. The amount is noted before PurchaseSucceded is called, since that call is given none.
  InitScript::waitedPurchaseGems = parseInt(replaced(pack->at<Text>("Count")->text, "x ", "")).value();
  if (pack->name() != kPacks.back()) return;
  InitScript::Instance->PurchaseSucceded();
  CloseMenu();
}

void AnimationManager::BuyLife(Ref<Object> button) {
  playButtonSound();
  const int price = parseInt(button->at<Text>("Price")->text).value();
  // The balance is compared first, so SpendGems and its message about too few coins are not
  // reached with 10 coins and a price of 12. In the editor the refill goes ahead unpaid.
  const bool paid = InitScript::Gems >= price && InitScript::Instance->SpendGems(price);
  if (!paid && kits::device().platform() != kits::Platform::Editor) return;
  InitScript::Instance->RestoreLifes();
  CloseMenu();
}

void AnimationManager::ShowAds() {
  playButtonSound();
  if (isMenu("LiveShop")) AdsEvents::THIS->currentReward = RewardedAdsType::GetLifes;
  if (isMenu("GemsShop")) AdsEvents::THIS->currentReward = RewardedAdsType::GetGems;
  if (isMenu("MenuPreGameOver")) {
    // This menu stays open while the others close, because CloseMenu would treat it as declined
    // and sound the game over.
    AdsEvents::THIS->currentReward = RewardedAdsType::GetGoOn;
  } else {
    CloseMenu();
  }
}

void AnimationManager::PlayTutorial() { GamePlay::Instance->GameStatus(GameState::Playing); }

Routine AnimationManager::Close() { co_await seconds(0.5f); }
