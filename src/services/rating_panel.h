#pragma once

#include "common/prelude.h"
#include "shell/base_panel.h"

class ParseXML;

// What the rating prompt and the quit dialog share: the star slider, the way in and out, and the promotion areas.
class RatingPanel : public BasePanel {
 public:
  Ref<Slider> mSlider;
  std::vector<Ref<Group>> IconListColor;  // the lit stars
  // The slider's values from which two, three, four and five stars are lit.
  float Star1Value = 0.2f;
  float Star2Value = 0.4f;
  float Star3Value = 0.6f;
  float Star4Value = 0.8f;

  std::vector<Ref<Object>> mPopularizerArea;
  Ref<ParseXML> mParseXML;

  void OnEnter() override;

  // The template binds the drag to the slider's handle and the press to its track.
  // Once the panel has begun to close, these and CancelPanel do nothing.
  void BeginDrag() { Drag(); }
  void Drag();
  virtual void EndDrag() = 0;
  virtual void PointerDown() = 0;
  virtual void CancelPanel();

  // Puts three promoted apps, or one, in place of the slider.
  void showMoreAD();
  void ShowPopularizeApplication();

 protected:
  bool closing() const { return closing_; }
  // Each shows the stars and, for a high rating, opens the game's store page. The first says whether it did.
  bool takeDraggedRating();
  void takeTappedRating();
  void fadeAway(Action beforeRemoval = {});
  void PanelExit();
  void TurnPlay();

 private:
  void AutoShow();
  void ShowIcon(int count);
  bool openStoreIfHigh();
  void SetPopuilari(Object& area, const std::string& package);
  void Animation_PanelExit();

  bool closing_ = false;
  bool IsPlay = false;  // the single area is filled, and its icon and GIF take turns
  float mTime = 0;
};
