/*
 * Turns the frame's pointer state into calls on listener components. steps::dispatchPointer()
 * finds the foremost object under the pointer and runs enter, press, drag and release in that
 * order, all of them over the one shared Gesture. Colliders in the world are served last, by
 * pressColliders(), with events of their own. The other functions here are queries about what lies
 * under a point and whether it may react.
 */
#include "engine/ui/pointer.h"

#include "engine/core/lifecycle.h"
#include "engine/core/steps.h"
#include "engine/input/input.h"
#include "engine/input/pointer_state.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float kDragPixels = 10;

// What the pointer has been doing since it went down.
struct Gesture {
  Vec2 pressPosition{0};
  Ref<Object> entered;
  Ref<Object> pressed;
  Ref<Object> dragTarget;
  Ref<Object> pressedCollider;
  bool overInterface = false;
  bool dragging = false;
};

Gesture gesture;

// Climbs from the object itself to the root and stops at the first that has a running component of
// this kind. The result is empty if there is none, which tell() accepts.
template <class Listener>
Ref<Object> nearestWith(Ref<Object> object) {
  for (; object; object = object->parent()) {
    for (const auto& component : object->components()) {
      if (component->running() && dynamic_cast<Listener*>(component.get())) return object;
    }
  }
  return {};
}

template <class Listener>
void tell(const Ref<Object>& object, void (Listener::*callback)(const PointerEvent&), const PointerEvent& event) {
  // The count is taken before the first call, so a component that a callback appends does not hear
  // the same event.
  for (std::size_t index = 0, count = object ? object->components().size() : 0; index < count; ++index) {
    Component& component = *object->components()[index];
    auto* listener = component.running() ? dynamic_cast<Listener*>(&component) : nullptr;
    if (listener) faults::contain(typeid(component).name(), [&] { (listener->*callback)(event); });
  }
}

// An empty object only leaves the old one, which is how release() ends a tap.
void enter(const Ref<Object>& object, const PointerEvent& event) {
  if (object == gesture.entered) return;
  tell(std::exchange(gesture.entered, object), &PressListener::onPointerExit, event);
  tell(object, &PressListener::onPointerEnter, event);
}

void drag(const PointerEvent& event) {
  if (!gesture.dragTarget) return;
  if (!gesture.dragging) {
    // Measured from the press, not from the last frame: a move by (6, 7) is 9.2 pixels and waits,
    // one by (6, 8) is 10 and begins the drag.
    if (glm::distance(event.position, event.pressPosition) < kDragPixels) return;
    gesture.dragging = true;
    tell(gesture.dragTarget, &DragListener::onDragBegin, event);
    // Emptying `pressed` is what keeps release() from clicking later. If one object takes both
    // press and drag, it stays pressed and can still get a click after the drag.
    if (gesture.pressed != gesture.dragTarget)
      tell(std::exchange(gesture.pressed, {}), &PressListener::onPointerUp, event);
  }
  tell(gesture.dragTarget, &DragListener::onDrag, event);
}

void release(const PointerEvent& event) {
  tell(gesture.pressed, &PressListener::onPointerUp, event);
  // Lifting over another object clicks nothing. Two empty references are equal as well, but tell()
  // then has nobody to call.
  if (gesture.pressed == gesture.entered) tell(gesture.pressed, &PressListener::onPointerClick, event);
  if (gesture.dragging) tell(gesture.dragTarget, &DragListener::onDragEnd, event);
  enter({}, event);
}

// Of the colliders under the pointer, in the view of the foremost camera that has any, the smallest: a button
// rather than the area that it lies in.
Ref<Object> colliderAt(Vec2 screenPoint) {
  const std::vector<Ref<Camera>> cameras = Camera::all();
  for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
    const auto found = physics::overlapCircle((*camera)->screenToWorld(screenPoint), 0, (*camera)->layers);
    if (!found.empty())
      return std::ranges::min(found, {}, [](const Ref<Collider>& each) {
        // Size is the diagonal of the bounds: 3 by 4 counts as 5 and wins over 6 by 1.
        return glm::length(each->bounds().size());
      })->object();
  }
  return {};
}

void pressColliders() {
  using Event = Lifecycle::ColliderEvent;
  Ref<Object>& target = gesture.pressedCollider;
  // The target is chosen at the press alone; later frames keep it, wherever the pointer goes.
  if (input::pressed()) target = colliderAt(input::position());
  if (!target || !target->activeInTree()) return;
  if (input::pressed()) Lifecycle::announce(*target, Event::Press);
  if (!input::released()) return;
  // Here the click comes before the release, the reverse of the interface's order. The release is
  // announced even when the pointer has left the collider.
  if (colliderAt(input::position()) == target) Lifecycle::announce(*target, Event::Click);
  Lifecycle::announce(*target, Event::Release);
}

}  // namespace

void steps::dispatchPointer() {
  const input::PointerState& pointer = input::unclaimedPointer();
  if (pointer.pressed) gesture = {.pressPosition = pointer.position};
  // Still set in the frame of the release, so that code asking then gets the right answer; the
  // next frame clears it.
  if (!pointer.held && !pointer.released) gesture.overInterface = false;
  const bool moved = pointer.delta != Vec2{0};
  // A finger that came down beside the interface is left alone until it lifts, which spares every frame of an aim.
  const bool followed = gesture.overInterface || gesture.pressed || gesture.dragTarget;
  if (!pointer.pressed && !pointer.released && !(moved && followed)) return;

  const PointerEvent event{pointer.position, pointer.delta, gesture.pressPosition};
  const Ref<Object> under = interfaceObjectAt(pointer.position);
  gesture.overInterface = bool(under);
  // Has to come before the press below, which goes to the object that enter() has just recorded.
  enter(nearestWith<PressListener>(under), event);
  if (pointer.pressed) {
    gesture.pressed = gesture.entered;
    gesture.dragTarget = nearestWith<DragListener>(under);
    tell(gesture.pressed, &PressListener::onPointerDown, event);
  }
  if (moved) drag(event);
  if (pointer.released) release(event);
  pressColliders();
}

bool input::overInterface() { return gesture.overInterface; }

Ref<Object> interfaceObjectAt(Vec2 screenPoint) {
  const DrawList list = DrawList::ofInputTakers();
  for (auto item = list.items.rbegin(); item != list.items.rend(); ++item) {
    Object& object = item->drawable->object();
    const Affine toScreen = list.views[item->view].toScreen * object.toWorld();
    // A coarse test in screen space first. A square of 100 turned by 45 degrees has bounds of 141,
    // so a point in their corner passes here and fails the exact test in the object's own space
    // below.
    if (!item->clip.contains(screenPoint) || !toScreen.bounds(object.rect()).contains(screenPoint)) continue;
    if (object.rect().contains(toScreen.inverse().point(screenPoint))) return object;
  }
  return {};
}

// Looks at the object's own group, then at each parent's, until one forbids it. A disabled group
// has no say.
bool groupsAllowInteraction(const Object& object) {
  const Ref<Group> group = object.get<Group>();
  if (group && group->enabled() && !group->interactable) return false;
  return !object.parent() || groupsAllowInteraction(*object.parent());
}

}  // namespace engine
