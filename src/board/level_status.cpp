/*
 * Holds the state of the game and runs what belongs to entering a state, such as the lose,
 * tutorial and win steps. Changes go through the GameStatus setter, except the delayed return to
 * Playing.
 */
#include "board/level_status.h"

#include "board/game_switches.h"
#include "board/level_data.h"
#include "engine/audio/sound.h"
#include "engine/build/spawn.h"
#include "engine/ui/text.h"
#include "progress/quit_panel.h"
#include "shell/audio_manager.h"
#include "shell/ui_manager.h"

namespace {

constexpr float kResumeDelay = 1;

void tickOffGoal() {
  const Ref<Object> goal = findObject("Canvas/Target");
  goal->at("WinIcon")->active(true);
  // Hides the text component and not the object, which would take the icon beneath it along.
  goal->get<Text>()->enabled(false);
}

}  // namespace

void GamePlay::GameStatus(GameState status) {
  // Comes before the check for an unchanged state, so a repeated request starts a new wait.
  if (status == GameState::WaitAfterClose) startRoutine(WaitAfterClose());
  if (status == gameStatus) return;
  gameStatus = status;

  if (status == GameState::GameOver || status == GameState::Win) GameQuitPanel::CloseForLevelEnd();
  if (status == GameState::GameOver) {
    LoseAction();
  } else if (status == GameState::PreTutorial) {
    // winStarted keeps the win sequence from running twice if the state leaves Win and comes back.
    ShowPreTutorial();
  } else if (status == GameState::Win && !winStarted) {
    winStarted = true;
    tickOffGoal();
    startRoutine(WinAction());
  }
}

Routine GamePlay::WaitAfterClose() {
  co_await seconds(kResumeDelay);
  gameStatus = GameState::Playing;
}

void GamePlay::LoseAction() {
  findObject<SoundSource>("Music (1)")->stop();
  AudioManager::Instance().PlaySound("lose");
  // Also raises the count that BanShowLogic compares, so a launch pause still running does not
  // switch the logic on again.
  MGameSwitch::GetGameLogicActiveStatue(false);
  // More moves are offered when they have run out, but not to a player who has confirmed quitting.
  if (LevelData::LimitAmount() <= 0 && !GameQuitPanel::QuitConfirmed)
    UIManager::Instance().PushPanel(UIPanelType::ContinuePanel);
}

void GamePlay::ShowPreTutorial() { findObject("Canvas/PreTutorial")->active(true); }

void GamePlay::ShowLevelCleared(bool show) {
  findObject("Canvas/LevelCleared")->active(show);
  // Removed on showing as well as hiding, so repeated calls do not pile up effects.
  if (EampWin) EampWin->remove();
  if (!show) return;
  AudioManager::Instance().PlaySound("win");
  EampWin = spawn("GameAnimaionPrefab/Win");
}
