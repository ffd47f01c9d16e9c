/*
 * Builds bars, counters and badges out of pictures and labels, with fixed child names by which the
 * changing part can be found again.
 */
#include "content/ui/gauges.h"

#include "content/ui/frames.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"

namespace ui {

Node bar(std::string name, Vec2 size, Tone tone, float value) {
  constexpr float kTrackRim = 5;
  return image(std::move(name), "ui/bar_track", size)
      .add(image("Fill", tonedPicture("bar_fill", tone), size).stretch(kTrackRim))
      .with<Slider>([value](Slider& slider) {
        slider.interactable = false;
        // Found by name, so this must match the child added above.
        slider.fill = slider.object().at<Image>("Fill");
        slider.value(value);
      });
}

Node counter(std::string name, std::string_view picture, std::string amount, float width) {
  // At the default width of 220 the amount gets 124, and a longer one shrinks.
  return pill(std::move(name), {width, 72})
      .add(icon("Icon", picture, 84).anchor(0, 0.5f).at(26, 0),
          label("Text", std::move(amount), ink(36), width - 96).at(24, 3));
}

Node badge(std::string name, std::string amount, float width) {
  return image(std::move(name), "ui/badge", {width, 50})
      .add(label("Text", std::move(amount), outlined(26, Tone::Pink), width - 12).at(0, 3));
}

}  // namespace ui
