/*
 * Runs the panel that follows a lost level: entering it charges a life, reports the failure and
 * shows the result, and the buttons decide where to go next. They store the destination in
 * loadingPanel::NextLoadType and pop the panel, after which OnExit fades it out and pushes the
 * loading panel. Entering may have used up the last life, so the replay buttons ask MayPlay before
 * they start a level.
 */
#include "progress/lost_panel.h"

#include "aiming/finger_tips.h"
#include "board/game_switches.h"
#include "board/level_data.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "kits/device/device.h"
#include "meta/daily_data.h"
#include "progress/game_data.h"
#include "progress/panel_parts.h"
#include "progress/player_store.h"
#include "services/ad_manager.h"
#include "services/analytics_facade.h"
#include "services/sdk_facade.h"
#include "services/video_button_guard.h"
#include "shell/audio_manager.h"
#include "shell/button_extension.h"
#include "shell/map_camera.h"
#include "shell/switches.h"
#include "shell/ui_manager.h"

namespace {

using Destination = loadingPanel::LoadpanelType;

void clickTowardsInterstitial() {
  OurSDKManager::SDKManager::Instance().AD_PlayIntersitial(false);
  playButtonSound();
}

// The panel's exit pushes the loading panel.
void leaveFor(Destination destination) {
  // Has to be set before the pop, which starts the exit that leads to the loading panel.
  loadingPanel::NextLoadType = destination;
  UIManager::Instance().PopPanel(false);
}

bool offersLives() {
  // True means that no level may be started and the life panel has been opened instead, so the
  // caller must stop there.
  if (InitScript::Instance->MayPlay()) return false;
  UIManager::Instance().PushPanel(UIPanelType::LivePanel);
  return true;
}

}  // namespace

void GameFaildPanel::onStart() {
  MGameSwitch::GetGameLogicActiveStatue(false);
  ButtonSetting();
  dimBackdrop(object());
}

void GameFaildPanel::OnEnter() {
  BasePanel::OnEnter();
  // A booster retry chosen on an earlier opening must not carry over to this one.
  IsClickBoosterRetry = false;
  PanelSetting();
  MGameDataInfo::LastLevelIsWin(false);
  if (!mGameDate::DailyData::IsLimitTime(BubbleRewardType::LimitEnergy)) {
    // The life is charged right below, so the marker is cleared to keep CheckGameExit from
    // charging the same level again.
    MGameDataInfo::ShamSpendLife(0);
    InitScript::Instance->SpendLife(1);
  }
  MUmengManage::Instance().FailLevel(GetGameData::GetOpeningLevel());
  ReserverActiveFBBtn();
  ShowButtonLayout();
  FingerTipManger::Instance().ShowFinger();
  popIn(object().at("Panel"));
  TalvernTools::AdmobManager::GetInstance()->ShowBanner();
}

void GameFaildPanel::OnResume() {
  LevelPanel::OnResume();
  ShowButtonLayout();
  checkVideo();
}

void GameFaildPanel::OnExit() {
  // Blocks taps during the fade, when a second button could otherwise change the destination or
  // pop another panel.
  GetCanvasGroup()->interactable = false;
  FingerTipManger::Instance().BanFingerTip();
  fadeOut(kResultFadeSeconds, [this] {
    MapCamera::isBanMove(true);
    discard(UIPanelType::GameFaildPanel);
    UIManager::Instance().PushPanel(UIPanelType::loadingPanel);
  });
}

void GameFaildPanel::PanelSetting() {
  object().at<Text>("Panel/Main/Image/Text")->text = levelCaption();
  object().at<Text>("Panel/Main/Area/Text")->text = LevelData::getLevelTip();
  startRanking();
}

void GameFaildPanel::ShowButtonLayout() {
  if (!VersionUpdateSwitch::OptimaizeFaildPanel) return;
  // RePlayBtn and ReplayBtn are two buttons whose names differ in one letter's case. This layout
  // shows the first, which offers lives when none are left, and hides the second, which goes to
  // the map in that case.
  for (const char* shown : {"RePlayBtn", "BoosterBtn", "LoadingArea"})
    object().at("Panel/Main")->at(shown)->active(true);
  object().at("Panel/Main/ReplayBtn")->active(false);
}

void GameFaildPanel::ButtonSetting() {
  ButtonExtension::SettingButton(object().at("Panel/Main/RePlayBtn"), [this] { replay(); });
  ButtonExtension::SettingButton(object().at("Panel/Main/ReplayBtn"), [this] { replayOrLeave(); });
  ButtonExtension::SettingButton(object().at("Panel/Main/BoosterBtn"), [this] { retryWithBooster(); });
  ButtonExtension::SettingButton(object().at("Panel/Main/CloseBtn"), [this] { close(); });
  bindRankingButtons();
}

void GameFaildPanel::replay() {
  clickTowardsInterstitial();
  if (!offersLives()) leaveFor(Destination::game);
}

void GameFaildPanel::replayOrLeave() {
  clickTowardsInterstitial();
  leaveFor(InitScript::Instance->MayPlay() ? Destination::game : Destination::map);
}

void GameFaildPanel::retryWithBooster() {
  playButtonSound();
  if (offersLives()) return;
  // Anywhere but on a phone the reward is given at once, without an ad.
  if (!kits::onPhone()) return VideoRewardLogic();
  // The answer arrives later, when the panel may be gone, so the callback that uses it is wrapped
  // in whileAlive.
  TalvernTools::AdmobManager::GetInstance()->ShowRewardedAd(whileAlive([this](bool earned) {
    // Without the reward the panel stays open, and just the video button's state is checked again.
    if (!earned) return checkVideo();
    VideoRewardLogic();
    MUmengManage::Instance().Umeng_Admobs("video_GameFaildPanel");
  }));
}

void GameFaildPanel::VideoRewardLogic() {
  IsClickBoosterRetry = true;
  leaveFor(Destination::game);
}

void GameFaildPanel::close() {
  clickTowardsInterstitial();
  // Set here and not in ButtonCloseLogic, so other callers of that method leave the flag as it is.
  loadingPanel::IsAutoShowStartPanel = false;
  ButtonCloseLogic();
}

void GameFaildPanel::ButtonCloseLogic() { leaveFor(Destination::map); }

void GameFaildPanel::checkVideo() { object().at<AutoShowLoading>("Panel/Main/LoadingArea")->CheckVideoButtonStatue(); }
