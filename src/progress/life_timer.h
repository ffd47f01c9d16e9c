#pragma once

#include "common/prelude.h"

// Refills lives by real time and shows the countdown in the main menu. Its object's sibling "txt_unlimited" shows
// what is left of an unlimited-lives period.
class LIFESAddCounter : public Component {
 public:
  static inline bool isUnLimitedLife = false;

  float TotalTimeForRestLife = 300;

  // Switches the life area between the count and the unlimited period, and writes the count.
  void checkisUnLimited();

 private:
  void onCreate() override;
  void onEnable() override { startTimer = false; }
  void onStart() override { checkisUnLimited(); }
  void onFrame() override;
  void onDisable() override;
  void onAppPause(bool paused) override;

  void followUnlimitedPeriod();
  bool CheckPassedTime();
  void TimeCount(float tick);
  void ResetTimer() const;

  Ref<Text> text;
  Ref<Text> unLitmitedText;
  bool startTimer = false;
};

// Takes the life of a level that was left by killing the game. It must start after the scene's InitScript is created.
class CheckGameExit : public Component {
 private:
  void onStart() override;
};
