#pragma once

#include "progress/level_panel.h"

// Closes a lost or abandoned level. Opening it costs a life.
class GameFaildPanel : public LevelPanel {
 public:
  GameFaildPanel() : LevelPanel("GameFaildPanel") {}

  // The next level to load starts with the choice of a free booster.
  static inline bool IsClickBoosterRetry = false;

  void OnEnter() override;
  void OnResume() override;
  void OnExit() override;

  void PanelSetting();
  void ShowButtonLayout();
  void VideoRewardLogic();
  // Back to the map, without sound or ad.
  void ButtonCloseLogic();

 private:
  void onStart() override;
  void ButtonSetting();
  void replay();
  void replayOrLeave();
  void retryWithBooster();
  void close();
  void checkVideo();
};
