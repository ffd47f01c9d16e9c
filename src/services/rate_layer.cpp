/*
 * Turns a slider's value into a number of lit stars and swaps the pictures only when that number
 * changes.
 */
#include "services/rate_layer.h"

#include "engine/ui/image.h"
#include "engine/ui/widgets.h"

namespace {

constexpr float kValuePerStar = 0.2f;
constexpr float kHeadStart = 0.15f;  // a star lights once a quarter of its stretch is passed

}  // namespace

void RateLayer::onStart() {
  mSlider = object().at<Slider>("Bg/Slider");
  for (std::size_t i = 0; i < stars.size(); ++i) stars[i] = mSlider->object().at<Image>(fmt::format("Star{}", i + 1));
}

void RateLayer::sliderChange() {
  // The cast drops the fraction: 0.5 gives 0.65 / 0.2 = 3.25, so three stars, and 1 gives 5.75, so
  // five.
  const int num = int((mSlider->value() + kHeadStart) / kValuePerStar);
  setStars(num);
  logError("num = {}", num);
}

void RateLayer::setStars(int num) {
  if (num > std::ssize(stars) || num == starNum) return;
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->picture = StarSource[i < num ? 1 : 0];
  starNum = num;
}
