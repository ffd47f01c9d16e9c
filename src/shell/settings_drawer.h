#pragma once

#include "common/prelude.h"
#include "engine/animation/tween.h"

// The fold-out of music, sound, info and quit buttons that the start screen and the main menu both have:
// "Setting/OpenBtn", "Setting/Btns" and the backdrop "SettingBg" below their objects.
class SettingsDrawer {
 public:
  struct Actions {
    Action toggle;                           // the open button, or a tap beside the open drawer
    std::function<void(Ref<Object>)> music;  // these two get their button's mark "Off"
    std::function<void(Ref<Object>)> sound;
    Action info;
    Action quit;
  };

  void bind(const Object& owner, const Actions& actions);
  bool moving() const;
  void toggle();
  bool IsOpening() const { return mIsOpening; }

 private:
  void IsOpening(bool open);

  Ref<Object> buttons_;
  Ref<Group> SettingBG_CG;
  Tween backdropFade_;
  bool mIsOpening = false;
};
