#pragma once

#include <array>

#include "engine/render/picture.h"
#include "shell/base_panel.h"

// Where the player edits their name, picks an avatar and links a social account. Only Save changes anything.
// It is made anew at each opening.
class mMenu_Profile : public BasePanel {
 public:
  std::array<Picture, 2> Frames_Sprite;  // plain, chosen

  Picture GetFrameSprite(bool IsDefault) const { return Frames_Sprite[IsDefault ? 0 : 1]; }

  void OnEnter() override;
  void OnResume() override;
  void OnExit() override;

  void OpenPanelUpdate();
  void PanelSetting();

 private:
  void onStart() override;
  void save();
};

// The older profile panel: a name and no avatars. It is made once, and stays open after Save.
class UseInfoPanel : public BasePanel {
 public:
  static inline Ref<UseInfoPanel> instance;

  void OnEnter() override;
  void OnExit() override;

  void PanelSetting();

 private:
  void onCreate() override { instance = this; }
  void onEnable() override { PanelSetting(); }
  void onStart() override;
};
