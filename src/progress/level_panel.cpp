/*
 * Gives the level panels their shared ranking section: it wires the buttons, starts the small
 * ranking and answers taps. Derived panels call the binding and starting steps themselves.
 */
#include "progress/level_panel.h"

#include "online/game_date.h"
#include "online/link_components.h"
#include "online/small_ranking.h"
#include "shell/audio_manager.h"
#include "shell/button_extension.h"
#include "shell/ui_manager.h"

namespace {

constexpr const char* kLoginButton = "Panel/Ranking/btn_fb";

}  // namespace

void LevelPanel::OnResume() {
  BasePanel::OnResume();
  ReserverActiveFBBtn();
}

void LevelPanel::ReserverActiveFBBtn() {
  if (!mFBBtn) mFBBtn = object().find(kLoginButton);
  if (!mFBBtn) return logWarning("{}:FBBtn is null", logName_);
  // Activating a button that is already active would change nothing, so it is switched off first
  // to make its components go through enabling again.
  mFBBtn->active(false);
  mFBBtn->active(true);
}

void LevelPanel::bindRankingButtons() {
  // The handlers call virtual methods, so a panel that overrides openRanking or logIn needs no
  // binding of its own.
  ButtonExtension::SettingButton(object().at("Panel/Ranking/btn_more"), [this] { openRanking(); });
  if (const Ref<Object> login = object().find(kLoginButton)) {
    login->getOrAdd<FacebookAutoCheck>();
    ButtonExtension::SettingButton(login, [this] { logIn(); });
  }
}

void LevelPanel::startRanking() { object().at<smallRanking>("Panel/Ranking")->RankingInit(); }

void LevelPanel::openRanking() {
  playButtonSound();
  UIManager::Instance().PushPanel(UIPanelType::RankingPanel);
}

void LevelPanel::logIn() {
  playButtonSound();
  mGameDate::FacebookLogic();
}
