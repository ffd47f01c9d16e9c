#pragma once

#include "common/prelude.h"
#include "shell/settings_drawer.h"

// The start screen, on "Canvas_load".
class loadingPage : public Component {
 public:
  // Leaves for the map. Only the first call counts: a social login may finish just after the player's own press.
  void clickPlay();
  void MusicOff(Ref<Object> Off);
  void SoundOff(Ref<Object> Off);

 private:
  void onCreate() override;
  void onStart() override;

  void bindSocialLogin();
  void bindDrawer();
  void SettingBtnClick();
  void showExitDialog();

  Ref<SoundSource> audioS;
  Ref<Object> RatePanel;
  SettingsDrawer drawer_;
  bool leaving_ = false;
};
