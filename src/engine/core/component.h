#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"

namespace engine {

class Object;

struct Contact {
  Ref<Object> other;
  bool solid = false;  // false when the two pass through each other
  Vec2 point{0};       // where solid colliders touch; for a trigger, between the two
};

// A piece of behaviour or data on an object. Override the callbacks that you need.
class Component : public Entity {
 public:
  // Not yet valid in the constructor: set things up in onCreate.
  Object& object() const { return *object_; }

  bool enabled() const { return enabled_; }
  void enabled(bool on);

  // Enabled, on an object that is active in the tree.
  bool running() const { return running_; }

  // Takes this component off its object at the end of the frame.
  void removeComponent();
  bool removing() const { return removing_; }

  // Runs the routine up to its first wait. It ends when the object is removed or deactivated; on an inactive
  // object it does not start.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutines();

  // A delayed call. It survives deactivation and ends with this component.
  RoutineHandle after(float delay, Action action);
  void cancelDelayedCalls();

  // Wraps a callback that captures `this` but is handed to something that may outlive this component
  // (a request, a kit, another object's tween or delayed call): once the component is gone it does nothing.
  template <class Callback>
  auto whileAlive(Callback callback) const {
    return [self = identity(), callback = std::move(callback)](auto&&... args) {
      if (self.alive()) callback(std::forward<decltype(args)>(args)...);
    };
  }

 protected:
  // Once, at once, or when its object first becomes active; also when the component is disabled.
  virtual void onCreate() {}
  virtual void onEnable() {}
  // Once, before its first frame, and never inside the call that made or enabled it.
  virtual void onStart() {}
  virtual void onDisable() {}
  virtual void onRemove() {}

  // Both objects hear of a contact, and disabled components do too. Stay comes at each later step while they touch.
  virtual void onContact(const Contact&) {}
  virtual void onContactStay(const Contact&) {}

  // The pointer on this object's collider. The interface does not shield it: see input::overInterface.
  virtual void onColliderPress() {}
  virtual void onColliderRelease() {}  // wherever the pointer is by then
  virtual void onColliderClick() {}    // released over the collider that was pressed

  // Only after watchVisibility(): the object's Sprite entered or left the view of the cameras.
  virtual void onBecameVisible() {}
  virtual void onBecameInvisible() {}
  void watchVisibility();

  virtual void onAppPause(bool /*paused*/) {}
  virtual void onAppQuit() {}

 private:
  friend class Lifecycle;
  friend class Object;

  enum Phase : std::uint8_t { kStep = 1, kFrame = 2, kLate = 4 };

  // Override these like the others. They are private because the defaults sign the component off from their phase.
  virtual void onPhysicsStep() { phases_ &= ~kStep; }
  virtual void onFrame() { phases_ &= ~kFrame; }
  virtual void onLateFrame() { phases_ &= ~kLate; }

  // The object, or one above it, was moved, turned, scaled or put on another layer. For the engine's own components.
  virtual void onPlacementChanged() {}

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool running_ = false;
  bool removing_ = false;
  bool startPending_ = false;
  bool hasRoutines_ = false;
  std::uint8_t phases_ = kStep | kFrame | kLate;
  std::uint8_t listed_ = 0;
};

}  // namespace engine
