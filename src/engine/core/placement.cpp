// Where an object is. World placements are computed on demand and kept until something above them moves.

#include "engine/core/object.h"

namespace engine {

void Object::position(Vec2 value) {
  if (!parent_) return localPosition(value);
  // Subtracting first keeps the precision that a tiny canvas scale would otherwise eat.
  const Affine& space = parent_->toWorld();
  localPosition(space.inverse().vector(value - space.origin));
}

void Object::anchoredPosition(Vec2 value) {
  // Writing the same value again keeps the cached placement here and below, and tells no
  // component.
  if (std::exchange(anchoredPosition_, value) != value) placementChanged();
}

float Object::rotation() const { return localRotation_ + (parent_ ? parent_->rotation() : 0); }

// Angles add up along the parents, so the parent's share is taken off: 90 in the world below a
// parent at 30 is stored as 60.
void Object::rotation(float degrees) { localRotation(degrees - (parent_ ? parent_->rotation() : 0)); }

void Object::localRotation(float degrees) {
  if (std::exchange(localRotation_, degrees) != degrees) placementChanged();
}

void Object::scale(Vec2 value) {
  if (std::exchange(scale_, value) != value) placementChanged();
}

Vec2 Object::worldScale() const { return parent_ ? scale_ * parent_->worldScale() : scale_; }

void Object::layout(const Layout& value) {
  layout_ = value;
  placementChanged();
}

Rect Object::rect() const {
  if (placementStale_) updatePlacement();
  return rect_;
}

void Object::size(Vec2 value) {
  // The layout stores only what is added to the span between the anchors. Below a parent 200 wide,
  // with anchors at 0 and 1, a size of 180 is stored as -20.
  const Vec2 spanned = parent_ ? parent_->size() * (layout_.anchorMax - layout_.anchorMin) : Vec2{0};
  if (std::exchange(layout_.size, value - spanned) != value - spanned) placementChanged();
}

Vec2 Object::anchorPoint() const {
  if (!parent_) return Vec2{0};
  const Rect within = parent_->rect();
  // The pivot chooses the point between the anchors: with anchors 0 and 1, pivot 0.5 and a parent
  // running from -100 to 100, it is 0.
  return within.min + within.size() * glm::mix(layout_.anchorMin, layout_.anchorMax, layout_.pivot);
}

// Whatever is below a stale object is stale already.
void Object::placementChanged() {
  // This holds because computing a placement first refreshes the parent's, so a fresh object has
  // no stale parent. The flag is set before the callbacks, so one that reads the placement gets
  // the new one.
  if (std::exchange(placementStale_, true)) return;
  for (const auto& component : components_) component->onPlacementChanged();
  for (const Ref<Object>& each : children_) each->placementChanged();
}

void Object::updatePlacement() const {
  const Vec2 across = localRotation_ == 0 ? Vec2{1, 0} : directionOf(localRotation_);
  const Affine local{across * scale_.x, Vec2{-across.y, across.x} * scale_.y, localPosition()};
  // The parent's toWorld() also brings its rect_ up to date, which lets the extent below read that
  // field directly.
  toWorld_ = parent_ ? parent_->toWorld() * local : local;

  const Vec2 extent =
      layout_.size + (parent_ ? parent_->rect_.size() * (layout_.anchorMax - layout_.anchorMin) : Vec2{0});
  // The pivot is the origin: a width of 100 with pivot 0.25 runs from -25 to 75.
  rect_ = {-layout_.pivot * extent, (Vec2{1} - layout_.pivot) * extent};
  placementStale_ = false;
}

}  // namespace engine
