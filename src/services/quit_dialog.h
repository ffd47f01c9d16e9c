#pragma once

#include "services/rating_panel.h"

// Asks whether to leave the game, and for a rating until one has been given.
class mRatePanel : public RatingPanel {
 public:
  static inline bool isFirstRate = true;  // until a rating slider is tapped

  // Entries 1 and 2 take the slider's place once the player has rated.
  std::vector<Ref<Object>> Banners;

  // The player has rated.
  static bool GamePingJia();
  static void GamePingJia(bool rated);

  void OnExit() override;
  void EndDrag() override;
  void PointerDown() override;
  void CancelPanel() override;

 private:
  void onStart() override;
  void onFrame() override { TurnPlay(); }
  void PanelStartSetting();
  void ButtonSetting();
  void checkState();
};
