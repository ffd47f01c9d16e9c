/*
 * Runs a frame as a fixed order of steps and keeps the flags that callers set around it. A tick
 * goes from clock, replies and input through physics, frame and late-frame callbacks to removals,
 * scene loading and the preferences commit. Work from other threads enters through post, whose
 * queue is guarded by a mutex.
 */
#include "engine/core/runtime.h"

#include <atomic>
#include <mutex>

#include "engine/core/lifecycle.h"
#include "engine/core/scheduler.h"
#include "engine/core/steps.h"
#include "engine/storage/prefs.h"

namespace engine::runtime {
namespace {

bool isPaused = false;
bool timeHeld = false;
bool wantsToQuit = false;
std::atomic<bool> isSimulated = false;

std::mutex postedMutex;
std::vector<Action> posted;

void runPosted() {
  std::unique_lock lock(postedMutex);
  // The queue is taken whole and unlocked before anything runs, so an action may itself call post
  // without a deadlock; what it posts waits for the next tick.
  const std::vector<Action> due = std::exchange(posted, {});
  lock.unlock();
  for (const Action& action : due) faults::contain("a posted action", action);
}

void tickWithoutTime() {
  runPosted();
  steps::readInput();
  steps::dispatchPointer();
  Lifecycle::runStarts();
  Lifecycle::runRemovals();
  prefs::commit();
}

}  // namespace

void tick() {
  if (timeHeld) return tickWithoutTime();
  steps::advanceClock();
  steps::deliverReplies();
  runPosted();
  steps::readInput();
  steps::dispatchPointer();
  Lifecycle::runStarts();

  Lifecycle::runPhysicsStep();
  steps::simulatePhysics();
  scheduler::resume(Wait::Phase::PhysicsStep);

  Lifecycle::runFrame();
  scheduler::resume(Wait::Phase::Frame);
  steps::advanceTweens();
  Lifecycle::runStarts();
  Lifecycle::runLateFrame();
  steps::advanceTweens();
  steps::checkVisibility();
  scheduler::resume(Wait::Phase::EndOfFrame);

  Lifecycle::runRemovals();
  steps::loadRequestedScene();
  steps::fitCanvases();
  prefs::commit();
}

void pause(bool paused) {
  // Repeating the current state does nothing, so sound and callbacks hear only of changes.
  if (std::exchange(isPaused, paused) == paused) return;
  steps::pauseSound(paused);
  Lifecycle::announcePause(paused);
  prefs::commit();
}

bool paused() { return isPaused; }

void holdTime(bool held) { timeHeld = held; }

void requestQuit() { wantsToQuit = true; }
bool quitRequested() { return wantsToQuit; }

void shutDown() {
  Lifecycle::announceQuit();
  Lifecycle::removeEverything();
  // Comes after the removals, so that preferences written by their callbacks are committed too.
  prefs::commit();
  steps::stopRequests();
}

bool simulated() { return isSimulated; }
void simulated(bool on) { isSimulated = on; }

void post(Action action) {
  const std::scoped_lock lock(postedMutex);
  posted.push_back(std::move(action));
}

}  // namespace engine::runtime
