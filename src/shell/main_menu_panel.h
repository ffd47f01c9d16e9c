#pragma once

#include "shell/base_panel.h"
#include "shell/settings_drawer.h"

// Lives, coins and the entries around the level map. It stays at the bottom of the stack, paused during a level.
class MainMenuPanel : public BasePanel {
 public:
  static inline Ref<MainMenuPanel> instance;

  void OnEnter() override;
  void OnPause() override;
  void OnResume() override;

  // Shows the coins and the lives.
  void PanelSettings();
  void refreshLife();
  Ref<Object> GetChiPanel() const;

  // The settings drawer of the map.
  bool drawerOpen() const { return drawer_.IsOpening(); }
  // The back key folds it away first, as in a level; false when it is not open.
  bool closeDrawer();

 private:
  void onCreate() override;
  void onStart() override;

  void showHud();
  void bindCounters();
  void bindEntries();
  void bindDrawer();
  void openOverHud(UIPanelType type);
  void countersPressable(bool on);
  void SettingBtnClick();
  Routine TakeTurnsPlay();

  Ref<Text> LiftText;
  Ref<Text> coinsNumText;
  SettingsDrawer drawer_;
};
