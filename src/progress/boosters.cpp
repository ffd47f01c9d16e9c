/*
 * Shows the booster stock on the level's buttons and carries out the use and return of boosters.
 * SpendBoost is the way in: five moves are granted after their flight, while a colour or fire
 * bubble is swapped into the launcher under the overlay and can come back until it is fired. The
 * stock itself is kept through GetGameData, and the members are copies for display.
 * EffectIsPlaying and swapPending_ keep a second use out while something still moves.
 */
#include "progress/boosters.h"

#include "aiming/booster_overlay.h"
#include "board/game_switches.h"
#include "board/grid.h"
#include "engine/ui/widgets.h"
#include "play/ball.h"
#include "play/mainscript.h"
#include "progress/five_moves_flight.h"
#include "progress/game_data.h"
#include "progress/player_store.h"
#include "services/analytics_facade.h"
#include "shell/audio_manager.h"
#include "shell/function_manager.h"
#include "specials/collect_tally.h"

namespace {

using Look = InitScript::BallBoostUIStatue;
using Tally = GameTypeCollect::GameCollectType;

struct Booster {
  const char* button;
  int unlockLevel;
  Tally tally;
};

// Looked up by the number of the BoostType, so the rows must follow the order of that enum; at()
// throws for a value without a row.
constexpr std::array<Booster, 3> kBoosters{{{"5BallsBoost", 8, Tally::Prop_AddFiveStep},
    {"ColorBallBoost", 6, Tally::Prop_ColorBall}, {"FireBallBoost", 15, Tally::Prop_FireBall}}};

// The children of a booster's button, and those of its stock badge.
enum ButtonPart { kPicture, kStock, kBuyMark, kLock };
enum StockPart { kCount, kInfinityMark };

const Booster& boosterOf(BoostType type) { return kBoosters.at(std::size_t(type)); }

bool isFreeBubble(BoostType type) {
  return (type == BoostType::ColorBallBoost && MGameSwitch::PropManage::GetInfiniteColorBall) ||
         (type == BoostType::FireBallBoost && MGameSwitch::PropManage::GetInfiniteFireball);
}

// A use counts +1 and a return -1, so a booster taken back leaves the level's count as it was.
void tally(BoostType type, int change) {
  GameTypeCollect::Instance().UpdateTemporaryData(boosterOf(type).tally, change);
}

}  // namespace

const char* boosterButtonName(BoostType type) { return boosterOf(type).button; }

int boosterUnlockLevel(BoostType type) { return boosterOf(type).unlockLevel; }

void InitScript::FiveBallsBoost(int stock) {
  mFiveBallBoost = stock;
  showStock(BoostType::FiveBallsBoost, stock);
}

void InitScript::ColorBallBoost(int stock) {
  mColorBallBoost = stock;
  showStock(BoostType::ColorBallBoost, stock);
}

void InitScript::FireBallBoost(int stock) {
  mFireBallBoost = stock;
  showStock(BoostType::FireBallBoost, stock);
}

void InitScript::ReloadBoosts() {
  FiveBallsBoost(GetGameData::GetGamePropData(BoostType::FiveBallsBoost));
  ColorBallBoost(GetGameData::GetGamePropData(BoostType::ColorBallBoost));
  FireBallBoost(GetGameData::GetGamePropData(BoostType::FireBallBoost));
}

void InitScript::showStock(BoostType boostType, int stock) {
  // The buttons are looked up under the game scene's Canvas; in other scenes only the member is
  // updated.
  if (scenes::activeName() != "game") return;
  const bool locked = GetGameData::GetOpeningLevel() < boosterUnlockLevel(boostType);
  // The lock goes before the stock: a booster that unlocks at level 8 shows the lock at level 7
  // even with 3 in stock. From level 8 it shows Use with 3 and Add with 0.
  UIShowBallBoost(boostType, locked ? Look::Lock : stock <= 0 ? Look::Add : Look::Use);
}

void InitScript::UIShowBallBoost(BoostType boostType, BallBoostUIStatue look) {
  // A free bubble overrides whatever look was asked for, the lock included.
  if (isFreeBubble(boostType)) look = Look::Infinite;
  const Ref<Object> button = findObject("Canvas")->at(boosterButtonName(boostType));
  const Ref<Object> stock = button->child(kStock);
  const bool usable = look == Look::Use || look == Look::Infinite;

  button->child(kPicture)->active(look != Look::Lock);
  button->child(kBuyMark)->active(look == Look::Add);
  button->child(kLock)->active(look == Look::Lock);
  stock->active(usable);
  if (usable) {
    // Free five-moves boosters are really in the stock, so they keep their count.
    const bool endless = look == Look::Infinite && boostType != BoostType::FiveBallsBoost;
    stock->child(kCount)->active(!endless);
    stock->child(kInfinityMark)->active(endless);
  }
  if (look != Look::Infinite) button->get<Button>()->enabled(look != Look::Lock);
}

void InitScript::UsingBoostTypeNumber(int number) {
  // Five moves cannot be taken back, so they are not recorded as in use. A negative number also
  // redraws the three buttons from the counts held here.
  mUsingBoostTypeNmber = number == int(BoostType::FiveBallsBoost) ? kNoBooster : number;
  if (number >= 0) return;
  FiveBallsBoost(mFiveBallBoost);
  ColorBallBoost(mColorBallBoost);
  FireBallBoost(mFireBallBoost);
}

bool InitScript::IsCouldRecoverBoost() const {
  return mUsingBoostTypeNmber > 0 && mFunctionManager::Instance().GetGameEffect();
}

void InitScript::BuyBoost(BoostType boostType, int count, int price) {
  if (SpendGems(price)) GetGameData::AddGamePropData(boostType, count);
}

void InitScript::SpendBoost(BoostType boostType, bool Infinite) {
  // Presses during a five-moves flight or a swap are dropped before any stock or tally changes.
  if (EffectIsPlaying || swapPending_ || boostType == BoostType::None) return;
  // A second press on the booster in use means giving it back, so it must be caught before
  // anything is spent.
  if (IsCouldRecoverBoost() && mUsingBoostTypeNmber == int(boostType)) return takeBack(boostType);

  if (boostType == BoostType::FiveBallsBoost) {
    startRoutine(PlayAddFiveStepEffect());
    MUmengManage::Instance().Use("FiveBallsBoost", 1, 0);
  } else if (!armBubble(boostType)) {
    return;
  }
  AudioManager::Instance().PlaySound(AudioEnum::useboosts);
  tally(boostType, 1);
  // A free use is tallied but takes nothing from the stock. ReloadBoosts must follow the write for
  // the button to show it: a stock of 1 becomes 0 and the look changes to Add.
  if (!Infinite) prefs::setInt(enumName(boostType), std::max(GetGameData::GetGamePropData(boostType) - 1, 0));
  ReloadBoosts();
  UsingBoostTypeNumber(int(boostType));
}

bool InitScript::armBubble(BoostType boostType) {
  // The flag is set from the call's result, so the callback has to come after the call returns;
  // run inside it, its false would be overwritten by true and further boosters would stay blocked.
  swapPending_ = mainscript::Instance->ChangeBoostNewAnimation(whileAlive([this, boostType](Ref<Object> loaded) {
    swapPending_ = false;
    if (loaded) return loaded->get<ball>()->SetBoost(boostType);
    // It never took effect, so the level does not count it as used.
    restock(boostType);
    tally(boostType, -1);
  }));
  if (!swapPending_) return false;

  const Ref<BoostMaskContral> overlay = BoostMaskContral::GetBoostMaskContral();
  overlay->object().active(true);
  // With an argument GetBoostType records the type on the overlay; without one it reads it back.
  overlay->GetBoostType(boostType);
  return true;
}

void InitScript::takeBack(BoostType boostType) {
  // A fired booster counts as in use until it bursts; the overlay knows that it has left the launcher.
  const bool stillLoaded = BoostMaskContral::GetBoostMaskContral()->GetBoostType() == boostType;
  if (!stillLoaded || !RecoverBoost(boostType)) return;
  playButtonSound();
  // The tally drops at once, but the stock is returned only when the bubble's move out of the
  // launcher ends.
  tally(boostType, -1);
}

bool InitScript::RecoverBoost(BoostType boostType) {
  const bool accepted =
      mainscript::Instance->RcoverChangeBoostNewAnimation(whileAlive([this, boostType](Ref<Object> booster) {
        swapPending_ = false;
        if (booster) booster->get<ball>()->RecoverBoost();
        // The stock is given back even if no bubble arrives, since the return was already
        // accepted.
        restock(boostType);
      }));
  if (!accepted) return false;
  swapPending_ = true;
  BoostMaskContral::GetBoostMaskContral()->HidePanel();
  return true;
}

void InitScript::ReturnUnfiredBubble() {
  const Ref<BoostMaskContral> overlay = BoostMaskContral::GetBoostMaskContral();
  // One on its way into or out of the launcher settles its stock itself when its move ends.
  if (!overlay->armed() || swapPending_) return;
  // Read before restock(), which resets the overlay to None.
  const BoostType armed = overlay->GetBoostType();
  // An armed booster waits in the launcher until it is fired, and firing it disarms the overlay.
  if (const Ref<Object> loaded = mainscript::Instance->GetBoxCatapult_Grid()->Busy()) {
    loaded->get<ball>()->RecoverBoost();
  } else {
    logError("an armed booster with nothing in the launcher");
  }
  restock(armed);
  tally(armed, -1);
}

void InitScript::restock(BoostType boostType) {
  UsingBoostTypeNumber(kNoBooster);
  BoostMaskContral::GetBoostMaskContral()->GetBoostType(BoostType::None);
  // A free bubble cost nothing in SpendBoost, so it adds 0 here; a paid one gets back the 1 that
  // was taken.
  GetGameData::AddGamePropData(boostType, isFreeBubble(boostType) ? 0 : 1);
}

Routine InitScript::PlayAddFiveStepEffect() {
  // Set until the moves are granted, so that two flights never share the one effect object under
  // the button.
  EffectIsPlaying = true;
  const Ref<Object> button = findObject("Canvas/5BallsBoost");
  co_await flyFiveMoves(button->at("Vfx_AddFive"), button->position(), movesCounterPosition());
  Grid::GrantMoves(kExtraMoves);
  EffectIsPlaying = false;
}
