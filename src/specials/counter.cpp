/*
 * Fills one text label, choosing by the object's name what to show. onStart finds the label and
 * writes a first text; onFrame then passes the label to the function manager or calls one of the
 * show methods here. Several texts are remembered by their last numbers and rewritten only when
 * those change.
 */
#include "specials/counter.h"

#include <algorithm>

#include "board/bubble_count.h"
#include "board/level_data.h"
#include "common/boost_type.h"
#include "engine/ui/text.h"
#include "play/mainscript.h"
#include "progress/player_store.h"
#include "shell/function_manager.h"
#include "specials/collectable.h"

namespace {

using Look = InitScript::BallBoostUIStatue;

constexpr int kStarsToWin = 6;

// Writes "count/total" when the count, kept within the total, differs from the one written last.
void showProgress(Text& label, int count, int total, int& last) {
  // Clamped before the comparison, so a surplus causes no rewrite: with a total of 6, going from 6
  // to 8 still gives 6 and leaves "6/6".
  count = std::clamp(count, 0, total);
  if (std::exchange(last, count) != count) label.text = fmt::format("{}/{}", count, total);
}

}  // namespace

void Counter::onStart() {
  label = object().get<Text>();
  const std::string& name = object().name();
  label->text = "0";
  // showProgress writes nothing while the count equals LastVertical, which starts at 0, so the
  // opening text has to be written here. Its 6 must agree with kStarsToWin.
  if (name == "Target" && LevelData::Mode == ModeGame::Vertical) label->text = "0/6";
  if (name == "Moves") label->text = fmt::format("{}", LevelData::LimitAmount());
}

// Names are compared whole and the first match ends the frame's work; an object with another name
// keeps the text from onStart.
void Counter::onFrame() {
  mFunctionManager& hub = mFunctionManager::Instance();
  const std::string& name = object().name();
  if (name == "Moves") return hub.Counter_Update_Move(label);
  if (name == "Score" || name == "Scores") return hub.Counter_Update_Score(label);
  if (name == "Gems") return hub.UpdateUIGems(label);
  if (name == "Lifes") return hub.Counter_Update_Lifes(label);
  if (name == "Level") return hub.Counter_Update_Level(label);
  if (name == "Target") return showGoal();
  if (name == "5BallsBoost") return showFiveMovesStock();
  if (name == "ColorBallBoost") return showRainbowStock();
  if (name == "FireBallBoost") return showFireStock();
}

void Counter::showGoal() {
  const mainscript& turn = *mainscript::Instance;
  switch (LevelData::Mode) {
    case ModeGame::Vertical: showProgress(*label, turn.TargetCounter1, kStarsToWin, LastVertical); break;
    case ModeGame::Rounded: showProgress(*label, turn.TargetCounter1, 1, LastRounded); break;
    case ModeGame::CleanAllBall: label->text = std::to_string(CleanBallData::UIBallNumber()); break;
    case ModeGame::Collect: label->text = std::to_string(Ball_Collect::GetSurplusNumber()); break;
    case ModeGame::Animals:
      // Either number may change alone: with a count of 0 and a total of 3, only the total differs
      // from its remembered 0, and "0/3" is written.
      if (turn.TargetCounter1 == LastAnimals && turn.TotalTargets == LastAnimals2) break;
      LastAnimals = turn.TargetCounter1;
      LastAnimals2 = turn.TotalTargets;
      label->text = fmt::format("{}/{}", LastAnimals, LastAnimals2);
      break;
  }
}

void Counter::showFiveMovesStock() {
  InitScript& store = *InitScript::Instance;
  const int stock = store.FiveBallsBoost();
  // The remembered stock starts at -1, so a first stock of 0 still counts as a change and sets the
  // Add look. The label is left alone at 0.
  if (std::exchange(m5BallsBoost, stock) == stock) return;
  store.UIShowBallBoost(BoostType::FiveBallsBoost, stock > 0 ? Look::Use : Look::Add);
  if (stock > 0) label->text = std::to_string(stock);
}

void Counter::showRainbowStock() {
  InitScript& store = *InitScript::Instance;
  const int stock = store.ColorBallBoost();
  if (stock == mColorBallBoost) return;
  store.UIShowBallBoost(BoostType::ColorBallBoost, stock > 0 ? Look::Use : Look::Add);
  if (stock <= 0) return;
  mColorBallBoost = stock;
  label->text = std::to_string(stock);
}

void Counter::showFireStock() {
  InitScript& store = *InitScript::Instance;
  const int stock = store.FireBallBoost();
  if (stock == mFireBallBoost) return;
  if (stock <= 0) return store.UIShowBallBoost(BoostType::FireBallBoost, Look::Add);
  mFireBallBoost = stock;
  label->text = std::to_string(stock);
}
