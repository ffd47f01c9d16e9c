/*
 * Moves the content by its anchored position: onDrag() while the pointer holds it, onLateFrame()
 * when it glides or springs back, position() on request. During a drag onLateFrame() only measures
 * the speed, which it then uses up after the release. The ends are judged by wayBack(), in this
 * object's space.
 */
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"

namespace engine {
namespace {

// Halves the speed about every 21 ticks.
constexpr float kSpeedKeptPerTick = 0.967f;
constexpr float kSpringPerTick = 0.2f;
// Content pulled 100 past its end is put back by 60, so a gap of 40 shows.
constexpr float kStretchResistance = 0.6f;
constexpr float kSpeedSmoothing = 0.3f;
constexpr float kAtRest = 0.05f;  // pixels

}  // namespace

Vec2 ScrollView::axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }

// In this object's space. Content smaller than the view counts as filling it, from the side of its pivot.
Rect ScrollView::contentRect() const {
  Rect area = (object().toWorld().inverse() * content->toWorld()).bounds(content->rect());
  // A view 300 high with content of 200 and a pivot at the top has 100 to spare, all of it added
  // below. Such content has no way to go and rests at its pivot's side.
  const Vec2 spare = glm::max(object().size() - area.size(), Vec2{0});
  area.min -= spare * content->layout().pivot;
  area.max += spare * (Vec2{1} - content->layout().pivot);
  return area;
}

// How far the content must move for no gap to show at either end.
Vec2 ScrollView::wayBack() const {
  // A scale of 0 has no inverse, which contentRect() needs.
  if (!bounded || object().worldScale().x == 0) return Vec2{0};
  const Rect view = object().rect();
  const Rect area = contentRect();
  // With a view from 0 to 300 and content from 20 to 620, the first term gives -20 and the second
  // 0.
  const Vec2 way = (glm::min(view.min - area.min, Vec2{0}) + glm::max(view.max - area.max, Vec2{0})) * axes();
  return glm::length(way) < kAtRest ? Vec2{0} : way;
}

Vec2 ScrollView::position() const {
  const Rect area = contentRect();
  // The lower limit of 1 avoids a division by zero when the content just fills the view.
  return (object().rect().min - area.min) / glm::max(area.size() - object().size(), Vec2{1});
}

void ScrollView::position(Vec2 share) {
  const Rect area = contentRect();
  const Vec2 wantedMin = object().rect().min - share * (area.size() - object().size());
  content->anchoredPosition(content->anchoredPosition() + (wantedMin - area.min) * axes());
  velocity = Vec2{0};
}

void ScrollView::onDragBegin(const PointerEvent& event) {
  dragging_ = true;
  grabbedAt_ = event.position;
  contentAtGrab_ = content->anchoredPosition();
  velocity = Vec2{0};
}

void ScrollView::onDrag(const PointerEvent& event) {
  if (!dragging_) return;
  const Vec2 inWorld = screenToWorldFor(object(), event.position) - screenToWorldFor(object(), grabbedAt_);
  // Starts from the place at the grab each time, so the resistance below does not add up from
  // event to event.
  content->anchoredPosition(contentAtGrab_ + object().toWorld().inverse().vector(inWorld) * axes());
  content->anchoredPosition(content->anchoredPosition() + wayBack() * (springsBack ? kStretchResistance : 1));
}

void ScrollView::onLateFrame() {
  if (!content) return;
  if (dragging_) {
    velocity = glm::mix(velocity, (content->anchoredPosition() - lastPlace_) / kTickSeconds, kSpeedSmoothing);
  } else {
    velocity *= glides && glm::length(velocity) * kTickSeconds > kAtRest ? kSpeedKeptPerTick : 0;
    content->anchoredPosition(content->anchoredPosition() + velocity * axes() * kTickSeconds);
    if (const Vec2 way = wayBack(); way != Vec2{0}) {
      velocity *= springsBack ? 0.5f : 0;
      content->anchoredPosition(content->anchoredPosition() + way * (springsBack ? kSpringPerTick : 1));
    }
  }
  // Stores the place even when nothing moved, because the next speed is measured from it.
  if (std::exchange(lastPlace_, content->anchoredPosition()) != content->anchoredPosition()) scrolled.emit(position());
}

}  // namespace engine
