#include "board/game_switches.h"
#include "engine/animation/clip_player.h"
#include "engine/build/spawn.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "progress/menu_animator.h"
#include "progress/panel_parts.h"
#include "progress/quit_panel.h"
#include "shell/audio_manager.h"
#include "shell/button_extension.h"
#include "shell/game_root.h"
#include "shell/main_menu_panel.h"
#include "shell/map_camera.h"
#include "shell/sound_base.h"
#include "shell/ui_manager.h"

namespace {

constexpr Vec2 kOutOfSight{-5000};
constexpr Color kHelpDim{0, 0, 0, 150 / 255.0f};
constexpr const char* kHelpCard = "HelpCard(Clone)";
constexpr const char* kHelpCardOk = "Step1/btn";

// The OK of the card that is up and not yet on its way out; empty when there is none.
Ref<Button> helpCardOk() {
  const Ref<Object> card = UIManager::Instance().CanvasTranfrom()->find(kHelpCard);
  const Ref<Button> ok = card ? card->at<Button>(kHelpCardOk) : nullptr;
  return ok && !ok->resting ? ok : nullptr;
}

Ref<MainMenuPanel> mainMenuOnMap() { return scenes::activeName() == "map" ? MainMenuPanel::instance : nullptr; }

// Returns whether the switch is on now.
bool flip(Object& offMark, std::string_view key) {
  const bool on = offMark.active();
  offMark.active(!on);
  prefs::setInt(key, on ? 1 : 0);
  return on;
}

}  // namespace

void AnimationManager::onStart() {
  if (isMenu("MenuSettings")) showSwitches();
}

void AnimationManager::showSwitches() {
  object().at("MusicOff/Off")->active(!AudioManager::musicOn());
  object().at("SoundOff/Off")->active(!AudioManager::soundOn());
}

void AnimationManager::ShowSettings(Ref<Object> menuSettings) {
  playButtonSound();
  const Ref<ClipPlayer> drawer = menuSettings->get<ClipPlayer>();
  // Closing it would switch the logic of a finished level back on.
  if (drawer->playing() || GameQuitPanel::levelIsOver()) return;

  MapCamera::isBanMove(!isReverse);
  MGameSwitch::GetGameLogicActiveStatue(isReverse);
  if (!isReverse) {
    menuSettings->localPosition({0, 0});
    showSwitches();  // the map has switches of its own
  }
  drawer->speed = isReverse ? -1 : 1;
  drawer->play("showSettings");
}

void AnimationManager::settingAniFunc() {
  const Ref<MainMenuPanel> menu = mainMenuOnMap();
  if (isReverse) {
    if (menu) menu->OnResume();
    return drawerClosed();
  }
  if (menu) menu->OnPause();
  isReverse = true;
  GameRoot::IsOpenSettingpanel = true;
}

void AnimationManager::drawerClosed() {
  isReverse = false;
  GameRoot::IsOpenSettingpanel = false;
  object().localPosition(kOutOfSight);
}

void AnimationManager::shutLevelDrawer() {
  const Ref<AnimationManager> drawer = findObject<AnimationManager>("UIManage/MenuSettings");
  if (!drawer || drawer->object().localPosition() == kOutOfSight) return;
  drawer->object().get<ClipPlayer>()->stop();
  drawer->drawerClosed();
  MapCamera::isBanMove(false);
}

void AnimationManager::SoundOff(Ref<Object> Off) {
  playButtonSound();
  SoundBase::Instance->mAudioSource->volume(flip(*Off, "Sound") ? 1 : 0);
}

void AnimationManager::MusicOff(Ref<Object> Off) {
  playButtonSound();
  const char* name = scenes::activeName() == "game" ? "Music (1)" : "Music";
  const Ref<SoundSource> music = findObject<SoundSource>(name);
  if (flip(*Off, "Music")) {
    logInfo("=======音乐STR{}", name);
    music->play();
  } else {
    music->stop();
  }
}

void AnimationManager::Info() {
  playButtonSound();
  const Ref<Object> card = spawn(helpPanel, UIManager::Instance().CanvasTranfrom());
  card->at("Step1/img_tip/img_text")->active(false);
  card->at("Step1/img_tip/img_help")->active(true);
  card->at<Text>("Step1/btn/Start")->text = "OK";
  card->get<Image>()->color = kHelpDim;
  card->active(true);
  popIn(card->at("Step1"));
  // In a level the card stands in for the open menu, whose buttons would show through its shade brighter than the
  // level around them. The menu comes back with the card's close, the level still paused under it.
  const Ref<Group> menu = isMenu("MenuSettings") ? object().getOrAdd<Group>() : nullptr;
  if (menu) menu->opacity = 0;
  ButtonExtension::SettingButton(card->at(kHelpCardOk), [card, menu] {
    playButtonSound();
    card->at<Button>(kHelpCardOk)->resting = true;  // on its way out
    if (menu) menu->opacity = 1;
    tween::fade(card->getOrAdd<Group>(), 0, kResultFadeSeconds).then([card] { card->remove(); });
  });
}

bool AnimationManager::helpCardUp() { return bool(helpCardOk()); }

bool AnimationManager::closeHelpCard() {
  const Ref<Button> ok = helpCardOk();
  if (!ok) return false;
  ok->clicked.emit();
  return true;
}

void AnimationManager::Quit() {
  playButtonSound();
  if (scenes::activeName() != "game") return runtime::requestQuit();
  ShowSettings(object());
  GameQuitPanel::Open();
}
