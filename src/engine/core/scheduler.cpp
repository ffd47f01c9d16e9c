#include "engine/core/scheduler.h"

#include "engine/core/time.h"

namespace engine {
namespace {

std::vector<std::shared_ptr<RoutineRun>> runs;

int ticksFor(float duration) {
  // 0.1f is a hair more than six ticks, and must not become seven.
  constexpr double kSlack = 1e-3;
  constexpr double kLongest = 1e9;
  const double ticks = std::ceil(double(duration) * kTicksPerSecond - kSlack);
  return ticks >= 1 ? int(std::min(ticks, kLongest)) : 1;
}

void advance(RoutineRun& run) {
  const Component& owner = *run.owner.get();
  faults::contain(typeid(owner).name(), [&] {
    if (!run.routine) {
      run.over = true;
      run.call();
      return;
    }
    run.innermost.resume();
    if (!run.routine->frame().done()) return;
    run.over = true;
    run.routine->await_resume();
  });
}

std::shared_ptr<RoutineRun> enlist(Component& owner) {
  runs.push_back(std::make_shared<RoutineRun>());
  runs.back()->owner = owner;
  return runs.back();
}

}  // namespace

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame finished) const noexcept {
  return finished.promise().caller ? finished.promise().caller : std::noop_coroutine();
}

Routine::~Routine() {
  if (frame_) frame_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
  frame_.promise().caller = caller;
  frame_.promise().run = caller.promise().run;
  return frame_;
}

void Routine::await_resume() const {
  if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
}

bool RoutineHandle::running() const {
  const auto run = run_.lock();
  return run && !run->over && run->owner;
}

void RoutineHandle::stop() const {
  if (const auto run = run_.lock()) run->over = true;
}

void Wait::await_suspend(Routine::Frame waiting) const {
  RoutineRun& run = *waiting.promise().run;
  run.innermost = waiting;
  run.phase = phase;
  run.dueTick = tickCount() + ticks;
}

Wait seconds(float duration) { return {Wait::Phase::Frame, ticksFor(duration)}; }
Wait nextFrame() { return {Wait::Phase::Frame, 1}; }
Wait nextPhysicsStep() { return {Wait::Phase::PhysicsStep, 1}; }
Wait endOfFrame() { return {Wait::Phase::EndOfFrame, 0}; }

namespace scheduler {

RoutineHandle start(Component& owner, Routine routine) {
  const auto run = enlist(owner);
  routine.frame().promise().run = run.get();
  run->innermost = routine.frame();
  run->routine.emplace(std::move(routine));
  advance(*run);
  return RoutineHandle(run);
}

RoutineHandle callLater(Component& owner, float delay, Action action) {
  const auto run = enlist(owner);
  run->call = std::move(action);
  run->dueTick = tickCount() + ticksFor(delay);
  return RoutineHandle(run);
}

void stopAll(const Component& owner, Kind kind) {
  for (const auto& run : runs) {
    if (run->owner.get() == &owner && run->routine.has_value() == (kind == Kind::Routines)) run->over = true;
  }
}

void waitUntil(Routine::Frame waiting, std::function<bool()> condition) {
  nextFrame().await_suspend(waiting);
  waiting.promise().run->alsoWaitsFor = std::move(condition);
}

void resume(Wait::Phase phase) {
  const std::int64_t now = tickCount();
  for (std::size_t index = 0, count = runs.size(); index < count; ++index) {
    RoutineRun& run = *runs[index];
    if (run.dueTick > now || run.phase != phase || run.over || !run.owner) continue;
    if (run.alsoWaitsFor && !run.alsoWaitsFor()) continue;
    run.alsoWaitsFor = nullptr;
    advance(run);
  }
  // Frames are destroyed only here, where none can be executing, so a routine may stop itself.
  if (phase == Wait::Phase::EndOfFrame) std::erase_if(runs, [](const auto& run) { return run->over || !run->owner; });
}

}  // namespace scheduler
}  // namespace engine
