#pragma once

#include <optional>

#include "engine/core/component.h"

namespace engine {

// A started routine, or a delayed call.
struct RoutineRun {
  std::int64_t dueTick = 0;
  Wait::Phase phase = Wait::Phase::Frame;
  bool over = false;
  Ref<Component> owner;
  std::function<bool()> alsoWaitsFor;
  std::optional<Routine> routine;
  std::coroutine_handle<> innermost;
  Action call;
};

namespace scheduler {

enum class Kind { Routines, DelayedCalls };

RoutineHandle start(Component& owner, Routine routine);
RoutineHandle callLater(Component& owner, float delay, Action action);
void stopAll(const Component& owner, Kind kind);

// Suspends the routine until the first later frame in which the condition holds.
void waitUntil(Routine::Frame waiting, std::function<bool()> condition);

// Resumes what is due in that phase, in the order in which it was started.
void resume(Wait::Phase phase);

}  // namespace scheduler
}  // namespace engine
