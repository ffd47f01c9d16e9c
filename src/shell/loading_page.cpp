/*
 * Runs the start screen from the first progress updates to the hand-over to the map. Creation
 * gives out free levels, prepares the SDK and refreshes game data; the start step then plays music
 * and wires the login button, policy panel and settings drawer. Leaving is one-way: clickPlay
 * fades the screen out, and only the end of that fade tells loadingPanel to load the map.
 */
#include "shell/loading_page.h"

#include "board/game_constants.h"
#include "board/level_data.h"
#include "engine/build/spawn.h"
#include "engine/ui/canvas.h"
#include "kits/device/device.h"
#include "online/game_date.h"
#include "online/link_components.h"
#include "progress/game_data.h"
#include "services/sdk_facade.h"
#include "shell/audio_manager.h"
#include "shell/button_extension.h"
#include "shell/loading_panel.h"
#include "shell/policy_panel.h"
#include "shell/switches.h"

namespace {

constexpr int kEditorOpenLevels = 105;
constexpr int kAllStars = 3;
constexpr float kLeaveSeconds = 0.2f;
constexpr Vec2 kOutOfSight{-5000, -5000};

// Developers start with the map open.
int levelsGivenAway() {
  // A result of 0 gives the loop in onCreate no pass at all, so stored stars stay as they are.
  if (GameConfiguration::Version_Debug) return LevelManage::Instance().GameMaxLevel;
  return kits::device().platform() == kits::Platform::Editor ? kEditorOpenLevels : 0;
}

}  // namespace

void loadingPage::onCreate() {
  for (int level = 1; level <= levelsGivenAway(); ++level) MGameDataInfo::SetStarForLvel(level, kAllStars);
  audioS = object().get<SoundSource>();
  OurSDKManager::SDKManager::Instance().BeforeUseCall();
  GetGameData::FristUpdateGameData();
  mGameDate::UpdateGameData();
}

void loadingPage::onStart() {
  if (AudioManager::musicOn()) audioS->play();
  bindSocialLogin();
  if (VersionUpdateSwitch::AddPolicyPanel && !PolicyPanel::accepted()) spawn("UIPanel/PolicyPanel", object());
  bindDrawer();
}

void loadingPage::bindSocialLogin() {
  const Ref<Object> button = object().at("startScreen/btn_loginFB");
  button->add<FacebookAutoCheck>();
  ButtonExtension::SettingButton(button, [] {
    playButtonSound();
    mGameDate::FacebookLogic();
  });
}

void loadingPage::bindDrawer() {
  drawer_.bind(object(), {.toggle = [this] { SettingBtnClick(); },
                             .music = [this](Ref<Object> mark) { MusicOff(mark); },
                             .sound = [this](Ref<Object> mark) { SoundOff(mark); },
                             .info = {},
                             .quit =
                                 [this] {
                                   playButtonSound();
                                   showExitDialog();
                                 }});
}

void loadingPage::SettingBtnClick() {
  // A press while the drawer is still moving is dropped, not queued.
  if (!drawer_.moving()) drawer_.toggle();
}

void loadingPage::showExitDialog() {
  logError("游戏退出");
  // The panel is spawned only while RatePanel is empty and is entered again otherwise; the drawer
  // is toggled just on the spawning call.
  const bool fresh = !RatePanel;
  if (fresh) RatePanel = spawn("UIPanel/RatePanel", object());
  RatePanel->get<BasePanel>()->OnEnter();
  if (fresh) SettingBtnClick();
}

void loadingPage::MusicOff(Ref<Object> Off) {
  playButtonSound();
  // The mark is the "off" sign, so its state before the press is the new setting. With the mark
  // showing, on becomes true: the music plays, the mark is hidden and "Music" is stored as 1.
  const bool on = Off->active();
  if (on) {
    audioS->play();
  } else {
    audioS->stop();
  }
  Off->active(!on);
  prefs::setInt("Music", on);
}

void loadingPage::SoundOff(Ref<Object> Off) {
  playButtonSound();
  // Read before the mark is flipped, as in MusicOff, but there is no source to start or stop here.
  const bool on = Off->active();
  Off->active(!on);
  prefs::setInt("Sound", on);
}

void loadingPage::clickPlay() {
  // The exchange returns the old flag while setting it, so a second call ends here, before it
  // could start another fade and load.
  if (std::exchange(leaving_, true)) return;
  playButtonSound();
  // A login can end while the drawer is open, which would leave the map locked.
  if (drawer_.IsOpening()) drawer_.toggle();
  for (const char* name : {"Settings", "Setting"}) {
    if (const Ref<Object> control = object().find(name)) control->localPosition(kOutOfSight);
  }

  const Ref<Group> screen = object().at<Group>("startScreen");
  // Input is cut before the fade begins, not after it, so the buttons do not react during those
  // 0.2 seconds.
  screen->blocksInput = false;
  tween::fade(screen, 0, kLeaveSeconds).then([this] {
    object().at<loadingPanel>("loadingPanel")->startLoad(loadingPanel::TypeSceneLoadingTo::LoadMap);
  });
  audioS->stop();
}
