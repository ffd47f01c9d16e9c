#pragma once

#include "common/prelude.h"
#include "common/ui_panel_type.h"
#include "engine/animation/tween.h"

// A panel of the stack. It is shown and hidden through its group, never deactivated.
class BasePanel : public Component {
 public:
  static constexpr Color mColor{0, 0, 0, 0.85f};
  static constexpr float kExitFadeSeconds = 0.25f;

  static void SettingBGPanelColor(Ref<Image> background);

  virtual void OnEnter();   // pushed
  virtual void OnPause();   // covered
  virtual void OnResume();  // uncovered
  virtual void OnExit();    // popped

  Ref<Group> GetCanvasGroup();

 protected:
  // Sets both of the group's input flags.
  void acceptInput(bool on);
  // Fades to nothing, stops taking input, then runs `done`. Showing the panel again calls all of that off.
  void fadeOut(float seconds = kExitFadeSeconds, Action done = {});
  // For an OnEnter or OnResume that does not run the default one.
  void cancelFadeOut();
  // Removes the object, so that the next push of the type makes a fresh panel.
  void discard(UIPanelType type);

 private:
  Tween exitFade_;
};
