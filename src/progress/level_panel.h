#pragma once

#include "shell/base_panel.h"

// What the pre-level, won and lost panels share: a card "Panel/Main" over the small ranking "Panel/Ranking".
class LevelPanel : public BasePanel {
 public:
  void OnResume() override;
  // Has the social-login button check again whether it is still needed.
  void ReserverActiveFBBtn();

 protected:
  explicit LevelPanel(std::string logName) : logName_(std::move(logName)) {}

  void bindRankingButtons();
  void startRanking();
  virtual void openRanking();
  virtual void logIn();

 private:
  std::string logName_;
  Ref<Object> mFBBtn;
};
