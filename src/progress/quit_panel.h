#pragma once

#include "shell/base_panel.h"

// Asks whether to give up the running level.
class GameQuitPanel : public BasePanel {
 public:
  // The player has given this level up: neither the continue offer nor the won panel may follow.
  static inline bool QuitConfirmed = false;

  // Won, lost or given up.
  static bool levelIsOver();
  // Opens it, unless the level is over.
  static void Open();
  // For the moment a level is won or lost: an open question is withdrawn and the game logic stays off.
  static void CloseForLevelEnd();

  void OnEnter() override;
  void OnPause() override;
  void OnResume() override;
  void OnExit() override;

  void Button_No_Logi();

 private:
  void onStart() override;
  void ButtonSetting();
  void giveUp();
};
