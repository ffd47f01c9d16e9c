#include "board/game_switches.h"
#include "board/level_data.h"
#include "progress/game_data.h"
#include "progress/player_store.h"
#include "progress/won_panel.h"
#include "services/auto_rate_panel.h"
#include "services/sdk_facade.h"
#include "shell/audio_manager.h"
#include "shell/button_extension.h"
#include "shell/ui_manager.h"

void GameCountPanel::ButtonSetting() {
  const auto bind = [this](const char* path, Result result) {
    ButtonExtension::SettingButton(object().at(path), [this, result] { choose(result); });
  };
  bind("Panel/Main/RePlayBtn", &GameCountPanel::replay);
  bind("Panel/Main/NextBtn", &GameCountPanel::next);
  bind("Panel/Main/CloseBtn", &GameCountPanel::close);
  bindRankingButtons();
}

// When the tasks are about to be introduced on the map, every button leads there.
bool GameCountPanel::leavesForTaskGuide() {
  if (!MGameSwitch::UnlockTaskLevel()) return false;
  ButtonCloseLogic();
  return true;
}

void GameCountPanel::openRanking() {
  if (!leavesForTaskGuide()) LevelPanel::openRanking();
}

void GameCountPanel::logIn() {
  if (leavesForTaskGuide()) return;
  LevelPanel::logIn();
  object().at("Panel/Main/Vfx_NewRecord")->active(false);
}

// An interstitial or else the rating prompt may come first; only the prompt holds the result back.
void GameCountPanel::choose(Result result) {
  if (left_ || leavesForTaskGuide()) return;
  bool adShown = false;
  OurSDKManager::SDKManager::Instance().AD_PlayIntersitial(adShown, false, {});
  if (!adShown) {
    AutoRatePanel::NextLogic(whileAlive([this, result] { finish(result); }));
    if (CheckAutoRatePanel()) return;
  }
  finish(result);
}

// A prompt already open lower down, as one opened just before the win, is not pushed again, and nothing would then
// come back to this panel: the result goes on at once.
bool GameCountPanel::CheckAutoRatePanel() {
  if (!AutoRatePanel::IsCouldOpenAutoRatePanel() || !UIManager::Instance().PushPanel(UIPanelType::AutoRatePanel))
    return false;
  OurSDKManager::SDKManager::Instance().RollbackPlayIntersitialNumber();
  return true;
}

void GameCountPanel::finish(Result result) {
  if (std::exchange(left_, true)) return;
  (this->*result)();
  UIManager::Instance().PopPanel(false);
  AutoRatePanel::NextLogic({});
}

void GameCountPanel::ButtonCloseLogic() { finish(&GameCountPanel::toMap); }

void GameCountPanel::replay() {
  playButtonSound();
  loadingPanel::NextLoadType = loadingPanel::LoadpanelType::game;
}

void GameCountPanel::next() {
  InitScript::openLevel = std::min(InitScript::openLevel + 1, LevelData::MaxLevel);
  prefs::setInt("OpenLevel", InitScript::openLevel);
  MGameDataInfo::LastOpenLevel(MGameDataInfo::LastOpenLevel() + 1);
  replay();
}

void GameCountPanel::close() {
  playButtonSound();
  toMap();
}

void GameCountPanel::toMap() { loadingPanel::NextLoadType = loadingPanel::LoadpanelType::map; }
