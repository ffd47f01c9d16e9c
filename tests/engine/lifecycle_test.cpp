/*
 * Pins down the order in which the engine calls components, resumes routines, changes scenes and
 * removes objects. Probe and Worker write what happens to them into one shared list, and the tests
 * take that list after a counted number of ticks. Faults are counted by the engine instead of
 * ending the run, so a test that provokes one checks the count and then forgets it.
 */
#include "engine/build/pieces.h"
#include "support/engine_fixture.h"

namespace {

using testing::ElementsAre;

std::vector<std::string> events;

// Leaves the list empty, so an expectation sees only what was noted since the last take.
std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

class Probe : public Component {
 public:
  Action eachFrame;

  // The text is taken by value because the routine goes on after the caller's temporary string is
  // gone.
  Routine noteAfter(Wait wait, std::string what) {
    co_await wait;
    note(what);
  }

 private:
  void note(const std::string& what) { events.push_back(object().name() + " " + what); }
  void onCreate() override { note("create"); }
  void onStart() override { note("start"); }
  void onDisable() override { note("disable in " + scenes::activeName()); }
  void onPhysicsStep() override { note("step"); }
  void onLateFrame() override { note("late"); }
  // A fault in eachFrame leaves before the note, so a missing "frame" shows that this one callback
  // was cut short.
  void onFrame() override {
    if (eachFrame) eachFrame();
    note("frame");
  }
};

class Worker : public Component {
 public:
  int count = 0;

  Routine countEvery(float interval) {
    // The count goes up after the wait, so it tells how many intervals have fully passed.
    for (;; ++count) co_await seconds(interval);
  }

  // Removal takes effect at the end of the frame, so the lines up to the next wait still run. The
  // last note must never appear, since the routine ends with its object.
  Routine removeOwnObject() {
    co_await nextFrame();
    object().remove();
    ++count;
    events.push_back("went on after the removal");
    co_await nextFrame();
    events.push_back("outlived its object");
  }

  Routine failInside() {
    co_await nextFrame();
    // Reaching through an empty Ref is the fault that the caller is meant to pass on.
    Ref<Object>()->remove();
  }

  Routine callFailing() {
    co_await failInside();
    ++count;
  }
};

TEST(Lifecycle, CallbacksRunPhaseByPhaseInCreationOrder) {
  const Ref<Object> root =
      assemble(node("a", node("b").with<Probe>(), node("hidden").inactive().with<Probe>()).with<Probe>());
  // The inactive object is built but its probe is not created yet, so it is missing here and from
  // the frame below.
  EXPECT_THAT(takeEvents(), ElementsAre("a create", "b create"));

  const Ref<Probe> a = root->get<Probe>();
  // The waits are started out of order on purpose: the list shows that the phase decides when each
  // resumes, after the callbacks of that phase. The two that share a phase keep the order in which
  // they were started.
  a->startRoutine(a->noteAfter(endOfFrame(), "end"));
  a->startRoutine(a->noteAfter(nextFrame(), "first wait"));
  a->startRoutine(a->noteAfter(seconds(0), "second wait"));
  a->startRoutine(a->noteAfter(nextPhysicsStep(), "after step"));
  runTicks();
  EXPECT_THAT(takeEvents(), ElementsAre("a start", "b start", "a step", "b step", "a after step", "a frame", "b frame",
                                "a first wait", "a second wait", "a late", "b late", "a end"));

  // Switching a component off and on does not move it to the back.
  a->enabled(false);
  runTicks();
  a->enabled(true);
  takeEvents();
  runTicks();
  EXPECT_EQ(takeEvents().front(), "a step");
}

TEST(Lifecycle, TheOldSceneIsGoneBeforeTheNewOneIsCreated) {
  // Both scenes have a "kept", so after the change there are two, and the search must return the
  // one carried over.
  scenes::add("one", [] { return std::vector{node("old").with<Probe>(), node("kept")}; });
  scenes::add("two", [] { return std::vector{node("new").with<Probe>(), node("kept")}; });
  scenes::load("one");
  runTicks(2);
  const Ref<Object> kept = findObject("kept");
  kept->keepAcrossScenes();

  scenes::load("two");
  takeEvents();
  runTicks();
  // The old scene finishes its whole frame first, and its name is still the active one while it is
  // being taken down.
  EXPECT_THAT(takeEvents(), ElementsAre("old step", "old frame", "old late", "old disable in one", "new create"));
  EXPECT_EQ(findObject("kept"), kept) << "the oldest of a name is found";
}

TEST(Lifecycle, ADeadRefEndsOnlyItsCallback) {
  const Ref<Object> doomed = Object::create("doomed");
  std::unordered_map<Ref<Object>, int> scores{{doomed, 7}};
  assemble(node("a", node("b").with<Probe>()).with<Probe>([&](Probe& probe) {
    // Uses the Ref each frame: in the first tick the object is still there, in the second it is
    // not.
    probe.eachFrame = [&] { doomed->scale(2); };
  }));
  doomed->remove();
  runTicks();
  ASSERT_EQ(faults::count(), 0) << "removal waits for the end of the frame";

  // A new object in the freed place must not be mistaken for the old one, neither by the Ref in
  // the callback nor as a key of the map.
  const Ref<Object> successor = Object::create("takes its slot");
  takeEvents();
  runTicks();
  // Only "a frame" is missing: b's frame and a's own late callback still run.
  EXPECT_THAT(takeEvents(), ElementsAre("a step", "b step", "b frame", "a late", "b late"));
  EXPECT_EQ(faults::count(), 1);
  EXPECT_EQ(scores.at(doomed), 7);
  EXPECT_FALSE(scores.contains(successor));
  faults::forget();
}

TEST(Routines, MayRemoveTheirOwner) {
  const Ref<Worker> worker = Object::create("worker")->add<Worker>();
  const RoutineHandle routine = worker->startRoutine(worker->removeOwnObject());
  runTicks(3);
  EXPECT_THAT(takeEvents(), ElementsAre("went on after the removal"));
  EXPECT_FALSE(worker);
  EXPECT_FALSE(routine.running());
}

TEST(Routines, WaitsRoundUpToWholeTicks) {
  // At 60 ticks a second 0.075 s is 4.5 ticks and becomes 5, while 0 still takes one. 0.1f and
  // 0.3f lie a hair above their decimal values but must give 6 and 18, not a tick more.
  for (const auto& [interval, ticks] : {std::pair{0.0f, 1}, {0.01f, 1}, {0.075f, 5}, {0.1f, 6}, {0.3f, 18}}) {
    const Ref<Worker> worker = Object::create("worker")->add<Worker>();
    worker->startRoutine(worker->countEvery(interval));
    runTicks(ticks * 10);
    EXPECT_EQ(worker->count, 10) << interval;
  }
}

TEST(Routines, EndWithDeactivationWhichDelayedCallsSurvive) {
  const Ref<Worker> worker = Object::create("worker")->add<Worker>();
  worker->startRoutine(worker->countEvery(0));
  worker->after(0.1f, [] { events.push_back("called"); });
  // Disabling the component does not stop its routine, which counts on to 2. Deactivating the
  // object ends it for good, so the count stays at 2 after the object is active again. The delayed
  // call of 0.1 s, or 6 ticks, comes all the same.
  worker->enabled(false);
  runTicks(2);
  worker->object().active(false);
  runTicks(4);
  worker->object().active(true);
  runTicks(4);
  EXPECT_EQ(worker->count, 2);
  EXPECT_THAT(takeEvents(), ElementsAre("called"));
}

TEST(Routines, AFaultInsideEndsTheCallerToo) {
  const Ref<Worker> worker = Object::create("worker")->add<Worker>();
  worker->startRoutine(worker->callFailing());
  runTicks(3);
  // The caller never gets past its co_await, and the one failure is counted once, not again for
  // the caller.
  EXPECT_EQ(worker->count, 0);
  EXPECT_EQ(faults::count(), 1);
  faults::forget();
}

TEST(Objects, ReparentingKeepsTheAskedPlacement) {
  const Ref<Object> parent = assemble(node("parent").at(10, 0).rotation(90).scale(2));
  const Ref<Object> stays = assemble(node("stays").at(1, 0));
  const Ref<Object> follows = assemble(node("follows").at(1, 0));
  stays->parent(parent, Keep::World);
  follows->parent(parent, Keep::Local);
  EXPECT_LT(glm::distance(stays->position(), {1, 0}), 1e-4f);
  EXPECT_EQ(stays->worldScale(), Vec2{1});
  // Local (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and moved by the parent's
  // (10, 0).
  EXPECT_LT(glm::distance(follows->position(), {10, 2}), 1e-4f);
}

// A template that lacks what the code looks for is a fault that says where, not a crash.
TEST(Objects, AMissingChildOrComponentIsAFaultThatNamesThePath) {
  const Ref<Object> panel = assemble(node("Panel", node("Card")));
  EXPECT_EQ(panel->at("Card")->name(), "Card");
  const auto message = [](const std::function<void()>& look) {
    try {
      look();
    } catch (const Fault& fault) {
      return std::string(fault.what());
    }
    // Returned when nothing was thrown, so the matchers fail with a text that says so.
    return std::string("no fault");
  };
  EXPECT_THAT(message([&] { panel->at("Card/Button"); }), testing::HasSubstr("Panel has no child \"Card/Button\""));
  // The type name includes the unnamed namespace, so moving Worker out of it changes the expected
  // text.
  EXPECT_THAT(message([&] { panel->at<Worker>("Card"); }),
      testing::EndsWith("Panel/Card has no (anonymous namespace)::Worker"));
}

}  // namespace
