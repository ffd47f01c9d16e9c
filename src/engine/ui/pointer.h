#pragma once

#include "engine/core/object.h"

namespace engine {

// Screen pixels from the bottom left.
struct PointerEvent {
  Vec2 position;
  Vec2 delta;
  Vec2 pressPosition;
};

// A component that also derives from one of these hears the pointer. Events go to the nearest object with such a
// listener, from the drawable that was hit upwards, and to every enabled listener on it.
// A tap is enter, down, up, click, exit: there is no hover.
class PressListener {
 public:
  virtual ~PressListener() = default;
  virtual void onPointerEnter(const PointerEvent&) {}
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}
  virtual void onPointerClick(const PointerEvent&) {}
  virtual void onPointerExit(const PointerEvent&) {}
};

// A drag begins after ten pixels. When another object than the pressed one takes it, the press ends without a click.
class DragListener {
 public:
  virtual ~DragListener() = default;
  virtual void onDragBegin(const PointerEvent&) {}
  virtual void onDrag(const PointerEvent&) {}
  virtual void onDragEnd(const PointerEvent&) {}
};

// The same events as signals, for listeners added at run time.
class PressTrigger final : public Component, public PressListener {
 public:
  Signal<> entered, down, up, clicked, exited;

 private:
  void onPointerEnter(const PointerEvent&) override { entered.emit(); }
  void onPointerDown(const PointerEvent&) override { down.emit(); }
  void onPointerUp(const PointerEvent&) override { up.emit(); }
  void onPointerClick(const PointerEvent&) override { clicked.emit(); }
  void onPointerExit(const PointerEvent&) override { exited.emit(); }
};

class DragTrigger final : public Component, public DragListener {
 public:
  Signal<const PointerEvent&> began, dragged, ended;

 private:
  void onDragBegin(const PointerEvent& event) override { began.emit(event); }
  void onDrag(const PointerEvent& event) override { dragged.emit(event); }
  void onDragEnd(const PointerEvent& event) override { ended.emit(event); }
};

// The foremost object that takes input at that point of the screen.
Ref<Object> interfaceObjectAt(Vec2 screenPoint);

// No group above the object forbids interaction.
bool groupsAllowInteraction(const Object& object);

}  // namespace engine
