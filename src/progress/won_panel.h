#pragma once

#include "engine/render/picture.h"
#include "progress/level_panel.h"

// Closes a won level: the banner first, then score, stars and the way on.
class GameCountPanel : public LevelPanel {
 public:
  GameCountPanel() : LevelPanel("GameCountPanel") {}

  std::vector<Picture> midModeIMG;  // by ModeGame
  std::string starEffectPrefab;

  void OnEnter() override;
  void OnExit() override;

  // Back to the map, without sound, ad or rating prompt.
  void ButtonCloseLogic();

 private:
  using Result = void (GameCountPanel::*)();

  void onStart() override;
  void DelayOnEnter();
  void PanelDataSetting();
  void SetStars();
  Routine showStars(int starNum);
  void landStar(int index);
  Routine NewGradeIconAni(float delayTime);

  void ButtonSetting();
  void openRanking() override;
  void logIn() override;
  bool leavesForTaskGuide();
  void choose(Result result);
  bool CheckAutoRatePanel();
  void finish(Result result);
  void replay();
  void next();
  void close();
  void toMap();

  RoutineHandle opening_;
  bool left_ = false;
};
