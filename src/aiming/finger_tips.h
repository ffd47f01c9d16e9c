#pragma once

#include <string>

#include "common/prelude.h"

// The pointing finger on the level panels, and the guided introduction to the tasks.
class FingerTipManger {
 public:
  enum class ShowTakSystemLead { Claim, Play };

  bool IsShowUnLockTaskLead = false;  // the guide on the map is showing

  static FingerTipManger& Instance();

  // Points at the main button of the level panel on top.
  void ShowFinger();
  void ShowFingerTip(Vec2 pos);
  void BanFingerTip();
  void ShowPeople(const std::string& text);
  void BanPeopleBG();

  void ShowUnlockTaskLead();
  void ShowTaskSystem_Lead(ShowTakSystemLead type, float delayTime);
  void BanTaskSystemLead();
};

// Pulses the task entry of the main menu while its attention mark shows.
// TODO: watch CheckObject and play "ZoomAnimation".
class AutoCheckPlayAnimation final : public Component {
 public:
  Ref<Object> CheckObject;  // the child "Tip" unless set
  float CheckTimeDistance = 1;
};
