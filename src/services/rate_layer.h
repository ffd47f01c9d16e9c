#pragma once

#include <array>

#include "common/prelude.h"
#include "engine/render/picture.h"

// Five stars that follow a slider. A template binds its controls to the public operations.
class RateLayer : public Component {
 public:
  std::array<Picture, 2> StarSource;  // unlit, lit

  void sliderChange();
  void setStars(int num);
  void canCel() { starNum = 0; }
  void rateForUs() {}

 private:
  void onStart() override;

  std::array<Ref<Image>, 5> stars;
  int starNum = 0;
  Ref<Slider> mSlider;
};
