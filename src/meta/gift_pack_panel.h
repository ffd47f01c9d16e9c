#pragma once

#include "shell/base_panel.h"

// The one-time starter offer.
class GiftBagePanel : public BasePanel {
 public:
  // Grants the pack, whether or not the panel is still there to show it.
  static void BuyComplete();

  void OnExit() override;

 private:
  void onStart() override;
  void PlayAni();
  void PlayEffect();
};
