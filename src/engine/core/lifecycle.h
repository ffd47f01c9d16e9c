/*
 * Declares the one place from which component callbacks are made, as static functions over shared
 * engine-wide state. Changes to flags go through refresh or refreshTree, which call onCreate,
 * onEnable and onDisable as needed, while the run functions drive starts and the three phases.
 * Callbacks go through call, so a fault in one component doesn't keep the others from their turn.
 */
#pragma once

#include "engine/core/object.h"

namespace engine {

// Owns the objects and makes every callback. Only the engine uses it.
class Lifecycle {
 public:
  static Object& createObject(std::string name, Object* parent);
  static std::vector<Ref<Object>>& roots();

  static void indexName(Object& object);
  static void unindexName(Object& object);
  static Ref<Object> oldestActiveNamed(std::string_view name);

  // Bring creation, enabling and disabling up to date with the flags.
  static void refresh(Component& component);
  // For the object and its active descendants. Parents are refreshed before their children.
  static void refreshTree(Object& object);

  static void runStarts();
  static void runPhysicsStep();
  static void runFrame();
  static void runLateFrame();

  static void queueRemoval(Object& object);
  // Component::removeComponent sets the removing flag first, so repeated requests from there queue
  // a component once.
  static void queueRemoval(Component& component);
  static void runRemovals();
  static void removeScene();
  static void removeEverything();

  static void watchVisibility(Component& component);
  // The test says whether an object is in view now.
  static void updateVisibility(const std::function<bool(const Object&)>& inView);

  enum class ColliderEvent { Press, Release, Click };
  static void announce(Object& object, ColliderEvent event);
  // Calls onContact if the contact has just begun, otherwise onContactStay.
  static void announceContact(Object& object, const Contact& contact, bool began);
  static void announcePause(bool paused);
  static void announceQuit();

 private:
  template <class Callback>
  static void call(Component& component, Callback callback) {
    // Component has virtual functions, so typeid gives the actual derived class and the fault is
    // reported under that name.
    faults::contain(typeid(component).name(), [&] { callback(component); });
  }

  template <class Callback>
  static void callEach(Object& object, Callback callback);
  template <class Callback>
  static void callEverywhere(Callback callback);

  static void runPhase(Component::Phase phase, void (Component::*callback)());
  // Queues a component for onStart if it has not started yet, otherwise adds it to the phase lists
  // that it still uses.
  static void enlist(Component& component);
  static void stop(Component& component);
  static void updateActivity(Object& object, std::vector<Ref<Object>>& changed);
  static void removeNow(const std::vector<Ref<Object>>& tops);
  static void removeRoots(bool keptOnesToo);
  static void destroy(Object& object);
};

}  // namespace engine
