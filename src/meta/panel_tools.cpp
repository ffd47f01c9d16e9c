/*
 * Gathers the small steps that panels share: clicks, closing, clips, icons and rewarded videos.
 * Most calls go straight to a manager, and what is added here is mainly the condition for making
 * them. Closing needs the panel to be on top, a menu refresh needs a menu, and a video's reward
 * needs the video to be earned.
 */
#include "meta/panel_tools.h"

#include "engine/animation/clip_player.h"
#include "kits/device/device.h"
#include "online/image_manager.h"
#include "online/texture_manager.h"
#include "services/ad_manager.h"
#include "services/analytics_facade.h"
#include "services/video_button_guard.h"
#include "shell/audio_manager.h"
#include "shell/button_extension.h"
#include "shell/main_menu_panel.h"
#include "shell/ui_manager.h"

namespace {

void runClip(const Object& animated, const std::string& clip, float speed) {
  const Ref<ClipPlayer> player = animated.get<ClipPlayer>();
  // Set on every run, because an earlier rewind leaves -1 on the player.
  player->speed = speed;
  player->play(clip);
}

}  // namespace

TextureManager& spriteTables() { return *ImageManager::Instance().GetTextureManage(); }

// Item ids start at 1 and the icon slots at 0, so item 1 takes slot 0.
Picture itemIcon(int item) { return ImageManager::Instance().GetGamePropSpite(item - 1); }

void onClick(Ref<Object> button, Action action) {
  ButtonExtension::SettingButton(button, [action = std::move(action)] {
    playButtonSound();
    // Called without a test, so the action must not be empty.
    action();
  });
}

bool isOnTop(BasePanel& panel) { return UIManager::Instance().topPanel().get() == &panel; }

void closePanel(BasePanel& panel) {
  // PopPanel is not told which panel to close, so the check has to come first.
  if (isOnTop(panel)) UIManager::Instance().PopPanel(true);
}

void refreshMainMenu() {
  if (MainMenuPanel::instance) MainMenuPanel::instance->PanelSettings();
}

void growIn(Ref<Object> body) {
  body->scale(0.8f);
  tween::scale(body, 1, 0.3f).ease(Ease::InOutBack);
}

void playClip(const Object& animated, const std::string& clip) { runClip(animated, clip, 1); }

void rewindClip(const Object& animated, const std::string& clip) { runClip(animated, clip, -1); }

void refreshVideoGuard(Ref<Object> guard) {
  if (guard) guard->get<AutoShowLoading>()->CheckVideoButtonStatue();
}

void offerVideo(const std::string& placement, Ref<Object> guard, Action reward) {
  // This path skips the usage count as well as the video.
  if (kits::device().platform() == kits::Platform::Editor) return reward();
  TalvernTools::AdmobManager::GetInstance()->ShowRewardedAd([=](bool earned) {
    if (!earned) return refreshVideoGuard(guard);
    reward();
    MUmengManage::Instance().Umeng_Admobs(placement);
  });
}
