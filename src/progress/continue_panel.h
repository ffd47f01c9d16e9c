#pragma once

#include "shell/base_panel.h"

// Out of moves: five more for a video or for coins.
class ContinuePanel : public BasePanel {
 public:
  static constexpr int kPrice = 100;

  void OnEnter() override;
  void OnPause() override;
  void OnExit() override;

  // Takes the loss, unless moves have been paid for already.
  void ButtonCloseLogic();

 private:
  void onStart() override;
  void PanelButtonSetting();
  void LoadingAreaSetting();
  void watch();
  void buy();
  void grantFrom(std::string_view iconPath);
  Routine PlayAddFiveStepEffect(Vec2 start);
  void RewardLogic();

  bool decided_ = false;
  RoutineHandle shopPush_;
};
