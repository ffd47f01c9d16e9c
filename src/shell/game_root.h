#pragma once

#include "common/prelude.h"

// The UI root "UIManage". The first one lives for the whole run, opens the main menu and answers the back key;
// the copy that each later map brings removes itself.
class GameRoot : public Component {
 public:
  static inline bool IsOpenSettingpanel = false;  // the drawer "MenuSettings" is open
  static inline bool isDevelopMent = false;

  // The back action of whichever panel is on top.
  void EscLogic();
  void ShowSettings(Ref<Object> menuSettings);

 private:
  void onStart() override;
  void onFrame() override;

  void backFromMainMenu();

  static inline Ref<GameRoot> survivor_;
};
