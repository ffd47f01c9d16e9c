/*
 * Passes a component's requests on to Lifecycle and the scheduler, with flags that filter out
 * repeated ones.
 */
#include "engine/core/component.h"

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"

namespace engine {

void Component::enabled(bool on) {
  // Setting the value it already has does nothing, so no callback is repeated.
  if (std::exchange(enabled_, on) != on) Lifecycle::refresh(*this);
}

void Component::removeComponent() {
  if (!std::exchange(removing_, true)) Lifecycle::queueRemoval(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
  if (!object().activeInTree()) {
    logWarning("a routine was not started because {} is inactive", object().path());
    return {};
  }
  // Set before the routine starts, because its first stretch may deactivate the object, and
  // Lifecycle::refresh stops routines only if this flag is set.
  hasRoutines_ = true;
  return scheduler::start(*this, std::move(routine));
}

void Component::stopRoutines() {
  if (std::exchange(hasRoutines_, false)) scheduler::stopAll(*this, scheduler::Kind::Routines);
}

RoutineHandle Component::after(float delay, Action action) {
  return scheduler::callLater(*this, delay, std::move(action));
}

void Component::cancelDelayedCalls() { scheduler::stopAll(*this, scheduler::Kind::DelayedCalls); }

void Component::watchVisibility() { Lifecycle::watchVisibility(*this); }

}  // namespace engine
