#pragma once

#include "common/prelude.h"

// The slider that fills with the score, with the marks "Star1" to "Star3" at the level's thresholds.
class ProgressBarScript : public Component {
 public:
  static inline Ref<ProgressBarScript> Instance;

  // Shares of a full bar.
  void UpdateDisplay(float x);
  void AddValue(float x);
  // A full bar is emptied by the question.
  bool IsFull();
  void ResetBar() { UpdateDisplay(0); }

 private:
  void onStart() override;
  void placeStars();

  Ref<Slider> slider;
  float maxWidth = 0;  // the slider's value in the scene, which stands for a full bar
};
