/*
 * Moves running tweens on, tick by tick. The list here owns the runs, while a Tween handle holds a
 * weak pointer, so editing a run that is gone does nothing. A run that finishes or is stopped is
 * only marked as over, and advanceTweens erases it after its loop, so callbacks can start and stop
 * tweens while the list is being walked.
 */
#include "engine/animation/tween_run.h"

#include "engine/core/steps.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Forgives float rounding, so that a tween due on this tick does not slip to the next.
constexpr float kSlack = kTickSeconds / 1000;

std::vector<std::shared_ptr<TweenRun>> runs;

// Marks only runs that have begun. It has to be called before the newer run gets its own apply, or
// that run would silence itself.
void takeOver(const TweenRun& newer) {
  if (newer.properties == TweenRun::kNone) return;
  for (const auto& run : runs) {
    if (run->apply && run->target.number() == newer.target.number() && run->properties & newer.properties)
      run->takenOver = true;
  }
}

void advance(TweenRun& run) {
  const float elapsed = float(++run.ticksRun) * kTickSeconds - run.delay;
  if (elapsed < -kSlack) return;
  if (!run.apply) {
    takeOver(run);
    run.apply = run.begin();
  }

  const bool finished = run.loops != Tween::kForever && elapsed + kSlack >= run.seconds * float(run.loops);
  // With 0.5 s a lap and two loops, 0.75 s gives 1.5 laps: lap 1, t 0.5. The finishing tick is
  // pinned to t = 1 of the last lap, so two loops back and forth end at 1 - 1 = 0.
  const float laps = finished ? float(run.loops) : elapsed / std::max(run.seconds, kTickSeconds);
  const int lap = finished ? run.loops - 1 : int(laps);
  const float t = laps - float(lap);
  if (!run.takenOver) run.apply(eased(run.ease, run.backAndForth && lap % 2 == 1 ? 1 - t : t));

  // A finite run that was taken over stays until its completions are due; an endless one has none
  // to wait for.
  run.over |= finished || (run.takenOver && run.loops == Tween::kForever);
  if (!finished) return;
  for (const Action& action : std::exchange(run.completions, {})) faults::contain("a tween's completion", action);
}

template <class Change>
void edit(const std::weak_ptr<TweenRun>& handle, Change change) {
  if (const auto run = handle.lock()) change(*run);
}

}  // namespace

Tween TweenRun::start(const Entity& target, unsigned properties, float seconds, std::function<Apply()> begin) {
  runs.push_back(std::make_shared<TweenRun>(
      TweenRun{.target = target.identity(), .properties = properties, .seconds = seconds, .begin = std::move(begin)}));
  return Tween(runs.back());
}

// A tween started by a completion waits for the next call, so that a chain of instant tweens cannot hang the frame.
void steps::advanceTweens() {
  for (std::size_t index = 0, count = runs.size(); index < count; ++index) {
    TweenRun& run = *runs[index];
    // A run moves once per tick, however often this is called within it.
    if (run.over || !run.target.alive() || std::exchange(run.advancedAt, tickCount()) == tickCount()) continue;
    try {
      advance(run);
    } catch (const std::exception& error) {
      faults::report("a tween", error.what());
      run.over = true;
    }
  }
  std::erase_if(runs, [](const auto& run) { return run->over || !run->target.alive(); });
}

Tween Tween::ease(Ease ease) const {
  edit(run_, [&](TweenRun& run) { run.ease = ease; });
  return *this;
}

Tween Tween::delay(float seconds) const {
  edit(run_, [&](TweenRun& run) { run.delay += seconds; });
  return *this;
}

Tween Tween::loops(int count, bool backAndForth) const {
  edit(run_, [&](TweenRun& run) {
    run.loops = count < 0 ? kForever : std::max(count, 1);
    run.backAndForth = backAndForth;
  });
  return *this;
}

Tween Tween::then(Action action) const {
  if (action) edit(run_, [&](TweenRun& run) { run.completions.push_back(std::move(action)); });
  return *this;
}

bool Tween::running() const {
  const auto run = run_.lock();
  return run && !run->over && run->target.alive();
}

void Tween::stop() const {
  edit(run_, [](TweenRun& run) { run.over = true; });
}

float Tween::totalSeconds() const {
  const auto run = run_.lock();
  // An endless tween counts as one lap.
  return run ? run->delay + run->seconds * float(std::max(run->loops, 1)) : 0;
}

void tween::stopAll(const Entity& target) {
  for (const auto& run : runs) run->over |= run->target.number() == target.identity().number();
}

}  // namespace engine
