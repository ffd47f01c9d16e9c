/*
 * Turns shares of a full bar into slider values. The slider's value in the scene stands for full,
 * so onStart must read it before ResetBar empties the slider, and updates may come only after
 * that.
 */
#include "progress/score_bar.h"

#include "board/level_data.h"
#include "engine/ui/widgets.h"

namespace {

// The bar runs on a little beyond the third star.
constexpr float kBarPerThirdStar = 1.1f;

}  // namespace

void ProgressBarScript::onStart() {
  Instance = *this;
  slider = object().get<Slider>();
  maxWidth = slider->value();
  ResetBar();
  placeStars();
}

void ProgressBarScript::placeStars() {
  // Without a third threshold there is nothing to divide by, and the marks stay where the scene
  // has them.
  if (LevelData::star3 <= 0) return;
  const float width = object().size().x;
  for (int number = 1; const int threshold : {LevelData::star1, LevelData::star2, LevelData::star3}) {
    const Ref<Object> mark = object().at(fmt::format("Star{}", number++));
    // With thresholds 1000, 2000 and 3000 the full bar is worth 3300, so Star3 stands at 0.91 of
    // the width, which is 0.41 of it right of the centre.
    const float share = float(threshold) / (float(LevelData::star3) * kBarPerThirdStar);
    mark->localPosition({width * (share - 0.5f), mark->localPosition().y});
  }
}

// Shares above 1 stop at full; NaN or infinity, as a division by zero gives, empties the bar.
void ProgressBarScript::UpdateDisplay(float x) { slider->value(std::isfinite(x) ? maxWidth * std::min(x, 1.0f) : 0); }

void ProgressBarScript::AddValue(float x) { UpdateDisplay(slider->value() / maxWidth + x); }

bool ProgressBarScript::IsFull() {
  const bool full = slider->value() >= maxWidth;
  if (full) ResetBar();
  return full;
}
