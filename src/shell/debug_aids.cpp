/*
 * Shows a frame rate readout in debug builds and, in a test scene, wires a button and an avatar
 * picture to the ad and social managers. Both components set themselves up in onStart; afterwards
 * one works per frame and the other through callbacks.
 */
#include "shell/debug_aids.h"

#include "board/game_constants.h"
#include "engine/build/pieces.h"
#include "engine/build/spawn.h"
#include "engine/ui/image.h"
#include "kits/analytics/analytics.h"
#include "online/fb_manager.h"
#include "services/ad_manager.h"
#include "shell/button_extension.h"

namespace {

constexpr int kOverEverything = 1000;

Node frameRateOverlay() {
  const TextStyle style{.size = 32, .color = {1, 0.5f, 0, 1}, .align = Align::Left, .top = true};
  return canvas("FrameRate", "", kOverEverything).add(text("Text", "", style).size(200, 200).anchor(0, 1).pivot(0, 1));
}

}  // namespace

void ShowFPS::onStart() {
  if (!GameConfiguration::Version_Debug) {
    // Disabled first, so that onFrame does not reach the unset label should the removal take
    // effect later.
    enabled(false);
    removeComponent();
    return;
  }
  label_ = assemble(frameRateOverlay(), object())->at<Text>("Text");
  measuringSince_ = DateTime::now();
}

void ShowFPS::onFrame() {
  ++m_FrameCount;
  const double timePassed = DateTime::now().secondsSince(measuringSince_);
  if (timePassed <= fpsMeasuringDelta) return;
  // An average over the whole interval: 126 frames in 2.1 seconds show 60.0.
  label_->text = fmt::format("FPS: {:.1f}", m_FrameCount / timePassed);
  m_FrameCount = 0;
  measuringSince_ = DateTime::now();
}

void Test::onStart() {
  kits::analytics().start(settings().analyticsTestKey, settings().analyticsTestChannel);

  const Ref<Object> button = findObject("Canvas/Button");
  ButtonExtension::SettingButton(button, [] {
    logInfo("启动登陆");
    TalvernTools::AdmobManager::GetInstance()->ShowRewardedAd({});
  });

  const Ref<TalvernTools::FBManager> social = TalvernTools::FBManager::GetInstance();
  // Holds the manager by value, because the copy in the connection below outlives onStart.
  const auto showAvatar = [social] { findObject<Image>("Canvas/Avatar")->picture = social->GetAvatarSp(); };
  button->active(!social->IsLoggedIn());
  showAvatar();
  social->refreshAvatar.connect(*this, [showAvatar] {
    logInfo("facebook 刷新头像");
    showAvatar();
  });
  TalvernTools::AdmobManager::GetInstance()->ShowBanner();
}
