#pragma once

#include "engine/render/picture.h"
#include "progress/level_panel.h"

// Opens on the map for a tapped level; its Play button starts it.
class GameStarPanel : public LevelPanel {
 public:
  GameStarPanel() : LevelPanel("GameStartPanel") {}

  std::vector<Picture> midModeIMG;  // by ModeGame

  void OnEnter() override;
  void OnPause() override;
  void OnExit() override;

  // Fills the panel for the level being opened.
  void PanelSetting();
  void StarsSetting(int starCount);

 private:
  void onStart() override;
  void ButtonSetting();
  void play();
  void close();
};
