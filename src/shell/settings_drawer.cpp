/*
 * Wires the drawer's buttons to the owner's actions and folds it out and in, with a backdrop that
 * fades along. bind has to come first, since it finds the objects that the other methods use. The
 * owner's toggle action is what the open button and the backdrop call, so the drawer moves only
 * when the owner calls toggle.
 */
#include "shell/settings_drawer.h"

#include "board/game_switches.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/canvas.h"
#include "shell/audio_manager.h"
#include "shell/button_extension.h"
#include "shell/map_camera.h"

namespace {

constexpr float kBackdropFadeSeconds = 0.25f;

}  // namespace

void SettingsDrawer::bind(const Object& owner, const Actions& actions) {
  buttons_ = owner.at("Setting/Btns");
  SettingBG_CG = owner.at("SettingBg")->getOrAdd<Group>();
  SettingBG_CG->opacity = 0;
  // Closed, the backdrop must let touches through to what lies under it.
  SettingBG_CG->interactable = SettingBG_CG->blocksInput = false;

  const Ref<Object> musicOff = buttons_->at("MusicOff/Off");
  const Ref<Object> soundOn = buttons_->at("SoundOff/On");
  const Ref<Object> soundOff = buttons_->at("SoundOff/Off");
  musicOff->active(!AudioManager::musicOn());
  soundOn->active(AudioManager::soundOn());
  soundOff->active(!AudioManager::soundOn());

  ButtonExtension::SettingButton(owner.at("Setting/OpenBtn"), actions.toggle);
  ButtonExtension::SettingButton(owner.at("SettingBg"), actions.toggle);
  ButtonExtension::SettingButton(buttons_->at("MusicOff"), [toggle = actions.music, musicOff] { toggle(musicOff); });
  ButtonExtension::SettingButton(buttons_->at("SoundOff"), [toggle = actions.sound, soundOn, soundOff] {
    toggle(soundOff);
    // The action gets only the "Off" mark, so "On" is set to its opposite afterwards.
    soundOn->active(!soundOff->active());
  });
  if (actions.info) ButtonExtension::SettingButton(buttons_->at("Info"), actions.info);
  ButtonExtension::SettingButton(buttons_->at("Quit"), actions.quit);
}

// toggle does not check this itself; a caller that wants no tap during the fold has to ask.
bool SettingsDrawer::moving() const { return buttons_->get<ClipPlayer>()->playing(); }

void SettingsDrawer::toggle() {
  // This flips mIsOpening, and the lines below read the new value.
  IsOpening(!mIsOpening);
  MapCamera::isBanMove(mIsOpening);
  MGameSwitch::GetGameLogicActiveStatue(true);

  const Ref<ClipPlayer> player = buttons_->get<ClipPlayer>();
  // One clip serves both ways, played backwards to close.
  player->speed = mIsOpening ? 1 : -1;
  player->play("NewSetting");
}

void SettingsDrawer::IsOpening(bool open) {
  mIsOpening = open;
  backdropFade_.stop();
  backdropFade_ = tween::fade(SettingBG_CG, open ? 1 : 0, kBackdropFadeSeconds);
  if (open) {
    // Opening blocks touches at once, closing frees them only when the fade has ended.
    SettingBG_CG->interactable = SettingBG_CG->blocksInput = true;
  } else {
    backdropFade_.then([backdrop = SettingBG_CG] { backdrop->interactable = backdrop->blocksInput = false; });
  }
}
