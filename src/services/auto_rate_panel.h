#pragma once

#include "services/rating_panel.h"

// Asks for a rating after a won level, at most once in a few days.
class AutoRatePanel : public RatingPanel {
 public:
  static bool IsCouldOpenAutoRatePanel();
  static bool CheckTimeDistance();

  // What follows the prompt. It belongs to the panel that is on top when it is set, and runs once, when a prompt has
  // closed and that panel is on top again.
  static const Action& NextLogic() { return nextLogic; }
  static void NextLogic(Action action);

  // Levels started, ever.
  static int GamePlayNumber();
  static void GamePlayNumber(int count);

  static std::string LastOpenAutoRatePanelTime();
  static void LastOpenAutoRatePanelTime(const std::string& time);
  // Reading it on a later day clears it.
  static bool TodayHadShow_AutoRatePanel();
  static void TodayHadShow_AutoRatePanel(bool shown);

  void OnEnter() override;
  void OnExit() override;
  void EndDrag() override;
  void PointerDown() override;

 private:
  void onStart() override;
  void ButtonSetting();
  static void SaveLastOpenAutoRatePanelTIme();
  static void runNextLogic();

  static inline Action nextLogic;
  static inline Ref<BasePanel> nextLogicOwner;
};
