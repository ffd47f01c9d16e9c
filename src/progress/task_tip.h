#pragma once

#include "common/prelude.h"
#include "engine/render/picture.h"

// A strip that slides across a won level to show how far it has brought a task.
class GameTaskTip : public Component {
 public:
  Picture Level_Sprite;
  int LastCollectedNumber = 0;  // the day's count before this level

  // The level task, or else the day's collect task.
  void ShowPanel(bool showLine);

 private:
  struct Content {
    std::string title;
    std::string target;
    float sliderValue;
    std::string sliderText;
    Picture picture;
    float pictureScale;
    bool isLine;
  };

  void onStart() override;
  void SettingPanel(const Content& content);
  bool ShowLineTask();
  void ShowDayTask();
  Routine ShowLine();
  Routine ShowCollect();
  Routine slideAcross(float progress);
  void park();

  Ref<Image> ShowImage;
  Ref<Text> PanelTitle;
  Ref<Text> TargetTitle;
  Ref<Slider> PanelSlider;
  Ref<Text> SliderText;
};
