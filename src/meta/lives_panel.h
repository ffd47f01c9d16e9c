#pragma once

#include "shell/base_panel.h"

// Refills lives: one for a video, or all that are missing for coins.
class LivePanel : public BasePanel {
 public:
  enum class LivePanelStatue { ShowPlay, ShowOther };

  int perLifeCoins = 8;
  // Where the coin offer stands with and without the video offer above it.
  Vec2 coinNorPos{1.55f, -172};
  Vec2 coinPoswithoutFree{1.55f, -95};

  // Whether the Play button or the two offers are shown.
  LivePanelStatue GetLivePanelStatue() const { return mLivePanelStatue; }
  void GetLivePanelStatue(LivePanelStatue status);

  void OnEnter() override;
  void OnPause() override;
  void OnExit() override;

 private:
  void onStart() override;

  void PanelButtonSetting();
  void checkLives();
  void offerFreeLife();
  void buyLives();
  void play();

  LivePanelStatue mLivePanelStatue = LivePanelStatue::ShowOther;
  bool jumpsToCoinShop_ = false;  // a moment after too few coins, unless the panel closes first
};
