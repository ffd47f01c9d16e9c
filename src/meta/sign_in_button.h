#pragma once

#include "common/prelude.h"

struct DataResult;

// The main menu's sign-in button. When a claim is due it beckons, and opens the panel by itself.
class AutoCheckDaily : public Component {
 public:
  static inline Ref<AutoCheckDaily> Instance;

  void GetServerDailyData();
  void stopTip();

 private:
  void onCreate() override;
  void onRemove() override;

  void PnaelBaseDataSetting(const DataResult& record);
  void AutoOpenDailyPanel();
  void openPanel();

  RoutineHandle pendingOpen_;
};

// Stands in the map scene and has the button check at every visit, since the menu outlives the scenes.
class SignInReminder : public Component {
 private:
  void onStart() override { startRoutine(remind()); }
  Routine remind();
};
