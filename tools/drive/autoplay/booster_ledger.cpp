#include "drive/autoplay/booster_ledger.h"

#include "board/game_constants.h"
#include "common/boost_type.h"
#include "drive/level_access.h"
#include "play/ball.h"
#include "play/running_level.h"
#include "progress/five_moves_flight.h"
#include "progress/game_data.h"
#include "progress/player_store.h"
#include "shell/ui_manager.h"

namespace autoplay {
namespace {

constexpr std::array kStocks{BoostType::FiveBallsBoost, BoostType::ColorBallBoost, BoostType::FireBallBoost};

// The fire and rainbow bubbles wear their effect from the moment they are armed until they burst.
bool wears(const Object& bubble, const char* effect) { return bool(bubble.find(effect)); }

}  // namespace

void BoosterLedger::reset() {
  known_ = false;
  spent_ = {};
  loaded_ = {};
  loadedKind_ = kKinds;
  judged_ = false;
}

int BoosterLedger::look() {
  if (!levelRuns()) {
    reset();
    return 0;
  }
  for (int kind = 0; kind < kKinds; ++kind) {
    const int now = GetGameData::GetGamePropData(kStocks[kind]);
    const int change = now - std::exchange(stock_[kind], now);
    if (!known_) continue;
    if (change < 0) spent_[kind] -= change;
    if (change > 0) spent_[kind] -= std::min(spent_[kind], change);
  }
  known_ = true;
  noteLaunch();
  return judgeTheResult();
}

// A shot released by the player; the win's bonus shots leave without being shot.
void BoosterLedger::noteLaunch() {
  if (loaded_ && loaded_->HadShoot && loadedKind_ != kKinds && spent_[loadedKind_] > 0) --spent_[loadedKind_];
  const Ref<Object> bubble = play::launcherBubble();
  loaded_ = bubble ? bubble->get<ball>() : Ref<ball>();
  loadedKind_ = kKinds;
  if (!loaded_ || loaded_->HadShoot) return;
  if (loaded_->fireBall || wears(*bubble, "Fireball(Clone)")) {
    loadedKind_ = kFire;
  } else if (wears(*bubble, "Rainbow(Clone)")) {
    loadedKind_ = kRainbow;
  }
}

// The continue offer comes only once the moves are spent, and a lost panel with moves left was asked for by quitting.
// The won panel comes once the bonus shots have taken every move left.
int BoosterLedger::judgeTheResult() {
  using enum UIPanelType;
  const std::optional<UIPanelType> top = UIManager::Instance().topType();
  if (top == ContinuePanel || top == GameFaildPanel) spent_[kMoves] = 0;
  // Moves still on their way to the counter are judged once they have arrived.
  if (top != GameCountPanel || InitScript::Instance->EffectIsPlaying) {
    judged_ = judged_ && top == GameCountPanel;
    return 0;
  }
  if (std::exchange(judged_, true)) return 0;
  const int movesLeft = LevelData::LimitAmount();
  const int movesLost = std::min(spent_[kMoves], (movesLeft + kExtraMoves - 1) / kExtraMoves);
  const int lost = movesLost + spent_[kRainbow] + spent_[kFire];
  if (lost > 0) {
    logInfo("booster ledger {:.2f}: lost {} +5 moves ({} moves left), {} rainbow and {} fire bubbles", gameTime(),
        movesLost, movesLeft, spent_[kRainbow], spent_[kFire]);
  }
  spent_ = {};
  return lost;
}

}  // namespace autoplay
