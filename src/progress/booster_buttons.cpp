/*
 * Handles presses on the booster buttons and purchases from the booster menu. A press first passes
 * checks on moves left, game state and the armed effect; then the booster goes to
 * InitScript::SpendBoost, or the shop opens on its page if the stock is empty. The two bubble
 * boosters share useBubble, since a second press on them can also mean taking the bubble back.
 */
#include "board/game_switches.h"
#include "board/level_builder.h"
#include "board/level_data.h"
#include "board/level_status.h"
#include "meta/booster_shop.h"
#include "progress/menu_animator.h"
#include "progress/player_store.h"
#include "shell/audio_manager.h"
#include "shell/function_manager.h"
#include "shell/ui_manager.h"

namespace {

using Effect = mFunctionManager::GameEffectType;
using ShopPage = PropShopPanel::PropType;

// Long enough for the five moves to arrive.
constexpr float kLastMoveBanSeconds = 2.5f;

bool hasMoves() { return LevelData::LimitAmount() >= 1; }

bool playing() { return GamePlay::Instance->GameStatus() == GameState::Playing; }

bool shotInFlight() { return !creatorBall::Instance->IsStopBall; }

Effect armedEffect() { return mFunctionManager::Instance().GetmGameEffecting(); }

void openShop(ShopPage page) {
  UIManager& panels = UIManager::Instance();
  panels.PushPanel(UIPanelType::PropShopPanel);
  panels.GetPanel(UIPanelType::PropShopPanel).as<PropShopPanel>()->ShowPropType(page);
}

// False when there is neither one to load nor one to take back.
bool useBubble(BoostType type, int stock, bool free) {
  InitScript& store = *InitScript::Instance;
  // An empty stock still passes when a loaded bubble can be taken back. It also passes during a
  // swap, where SpendBoost does nothing, so the shop does not open over a bubble in motion.
  if (!free && stock <= 0 && !store.IsCouldRecoverBoost() && !store.boosterSwapPending()) return false;
  store.SpendBoost(type, free);
  return true;
}

}  // namespace

void AnimationManager::FiveBallsBoost() {
  if (!hasMoves() || !playing() || armedEffect() != Effect::None) return;
  playButtonSound();
  if (InitScript::Instance->FiveBallsBoost() < 1) return openShop(ShopPage::IncreaseBall);

  InitScript::Instance->SpendBoost(BoostType::FiveBallsBoost, false);
  // With one move left, a shot during the flight could use it up before the five are added. The
  // waits in flyFiveMoves sum to 0.5 + 0.8 + 0.3 + 0.7 = 2.3 s, which fits within the ban of 2.5
  // s.
  if (LevelData::LimitAmount() != 1) return;
  MGameSwitch::IsBanGameingClickShot = true;
  // The switch outlives the level, so the hub lifts the ban even if the player quits meanwhile.
  mFunctionManager::Instance().StartDelayExecute(
      [] { MGameSwitch::IsBanGameingClickShot = false; }, kLastMoveBanSeconds);
}

void AnimationManager::ColorBallBoost() {
  if (!hasMoves() || shotInFlight()) return;
  // While the fire bubble is in effect the press only clicks, so one bubble booster cannot replace
  // the other.
  if (!playing() || armedEffect() == Effect::FireBall) return playButtonSound();
  const int stock = InitScript::Instance->ColorBallBoost();
  if (useBubble(BoostType::ColorBallBoost, stock, MGameSwitch::PropManage::GetInfiniteColorBall)) return;
  playButtonSound();
  openShop(ShopPage::ColorBall);
}

void AnimationManager::FireBallBoost() {
  if (!playing() || !hasMoves() || shotInFlight() || armedEffect() == Effect::ColorBall) return;
  playButtonSound();
  const int stock = InitScript::Instance->FireBallBoost();
  if (useBubble(BoostType::FireBallBoost, stock, MGameSwitch::PropManage::GetInfiniteFireball)) return;
  openShop(ShopPage::FireBall);
}

void AnimationManager::BuyBoost(BoostType boostType, int price) {
  playButtonSound();
  // A price equal to the gems held is still payable; below it the gem purchase opens and the menu
  // is not closed.
  if (InitScript::Gems < price) return BuyGems();
  InitScript::Instance->BuyBoost(boostType, 1, price);
  CloseMenu();
}

void AnimationManager::OpenBoostShop(BoostType) { playButtonSound(); }
