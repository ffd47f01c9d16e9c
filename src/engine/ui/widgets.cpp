/*
 * Answers the pointer for Button and Slider. A press or drag on a slider goes through follow() to
 * value(), which clamps, redraws and only then emits, and only on a change.
 */
#include "engine/ui/widgets.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {

void Button::onPointerClick(const PointerEvent&) {
  if (interactable && !resting && groupsAllowInteraction(object())) clicked.emit();
}

void Slider::value(float amount) {
  const float before = std::exchange(value_, std::clamp(amount, min, max));
  show();
  if (value_ != before) changed.emit(value_);
}

void Slider::follow(const PointerEvent& event) {
  if (!interactable || !groupsAllowInteraction(object())) return;
  // Measured on the handle's parent, because show() anchors the handle there.
  const Object& track = handle ? *handle->parent() : object();
  const float x = track.toWorld().inverse().point(screenToWorldFor(track, event.position)).x;
  if (track.size().x > 0) value(std::lerp(min, max, (x - track.rect().min.x) / track.size().x));
}

void Slider::show() {
  // An empty range shows as 0 instead of dividing by zero.
  const float share = max > min ? (value_ - min) / (max - min) : 0;
  if (fill) fill->fill = share;
  if (!handle) return;
  Layout layout = handle->layout();
  layout.anchorMin.x = layout.anchorMax.x = share;
  handle->layout(layout);
}

}  // namespace engine
