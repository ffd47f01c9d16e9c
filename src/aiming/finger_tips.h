#pragma once

#include <string>

#include "common/prelude.h"

inline constexpr const char* kFingerTipTemplate = "UIPanel/PanelRes/LeadPanelRes/FingerTip";
// The dimmed screen with the bear, whose words are "people/TextShow/Text".
inline constexpr const char* kPeopleBGTemplate = "UIPanel/PanelRes/LeadPanelRes/PeopleBG";

// The pointing finger on the level panels, and the guided introduction to the tasks: a speech overlay with the bear
// and the finger, first on the map's task entry, then inside the task panel. Both pictures are children of the UI
// root, made on first use, and live for the whole run.
class FingerTipManger {
 public:
  // The steps inside the task panel; each name ends the preference key that remembers it.
  enum class ShowTakSystemLead { Claim, Play };

  // The guide on the map is showing: the map stays locked while it is.
  bool IsShowUnLockTaskLead = false;

  static FingerTipManger& Instance();

  // Empty when there is no UI root to put them under.
  Ref<Object> GetFinger();
  Ref<Object> GetPeopleBG();

  // Points at the main button of the level panel on top, for the first levels.
  void ShowFinger();
  void ShowFingerTip(Vec2 pos);
  void BanFingerTip();
  void ShowPeople(const std::string& text);
  // The same, with the bear and its words at that place.
  void ShowPeople(const std::string& text, Vec2 pos);
  void BanPeopleBG();
  void ShowTaskOpenTip(const std::string& text, Vec2 fingerPos);

  // Once, on the map after the win that opens the tasks: points at the task entry.
  void ShowUnlockTaskLead();
  // Inside the task panel: leads to the claim button, then to the play button, each once.
  void ShowTaskSystem_Lead(ShowTakSystemLead type, float delayTime);
  void BanTaskSystemLead();

  // An older way into the claim step, which remembers itself on phones only.
  void ShowTaskSystemClick(float delayTime);
  // Forgets that the tasks have been introduced.
  static void CleanKey();

 private:
  FingerTipManger() = default;

  void ShowTaskSystemClickLogic(ShowTakSystemLead type);

  Ref<Object> mFinger;
  Ref<Object> PeopleBG;
};

// Pulses the task entry of the main menu while its attention mark shows.
class AutoCheckPlayAnimation final : public Component {
 public:
  Ref<Object> CheckObject;  // the child "Tip" unless set
  float CheckTime = 0;
  float CheckTimeDistance = 1;

 private:
  void onCreate() override;
  void onFrame() override;

  Ref<ClipPlayer> TaskSystemEnter_Ani;
};
