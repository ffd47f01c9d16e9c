/*
 * Compares each component's flags with the state of its object and makes the callbacks that bring
 * the two into line. A component that becomes running gets onEnable and waits in pendingStarts;
 * runStarts then moves it to the phase lists and calls onStart, and runPhase calls it from there.
 * Callbacks may add, enable or disable components at any point, so loops go by index or over a
 * list collected beforehand, and flags are set before the callback that follows from them.
 */
#include "engine/core/lifecycle.h"

#include <bit>

namespace engine {
namespace {

// The running components that use one phase, in creation order.
struct PhaseList {
  std::vector<Ref<Component>> members;
  // How many members the last run left in order. Newcomers are appended behind them, so a
  // different size means that the list must be sorted again.
  std::size_t sorted = 0;
};

struct Watcher {
  Ref<Component> component;
  bool visible = false;
};

std::array<PhaseList, 3> phaseLists;
std::vector<Ref<Component>> pendingStarts;
std::vector<Watcher> watchers;

bool older(const Ref<Component>& a, const Ref<Component>& b) { return a->serial() < b->serial(); }

}  // namespace

template <class Callback>
void Lifecycle::callEach(Object& object, Callback callback) {
  // The count is taken first, so a component added by one of these callbacks is not called for
  // this event. Disabled components are called, as long as they have been created.
  for (std::size_t index = 0, count = object.components_.size(); index < count; ++index) {
    if (object.components_[index]->created_) call(*object.components_[index], callback);
  }
}

template <class Callback>
void Lifecycle::callEverywhere(Callback callback) {
  std::vector<Ref<Component>> all;
  for (const Ref<Object>& root : roots()) {
    for (const Ref<Component>& component : root->getAllInTree<Component>()) all.push_back(component);
  }
  std::ranges::sort(all, older);
  for (const Ref<Component>& component : all) {
    // Checked just before each call, since an earlier callback may have deactivated the object.
    if (component->created_ && component->object().activeInTree()) call(*component, callback);
  }
}

void Lifecycle::refresh(Component& component) {
  const Object& object = component.object();
  // Evaluated anew at each use, because onCreate may itself deactivate the object.
  const auto present = [&] { return object.activeInTree_ && !object.assembling_; };

  if (present() && !component.created_) {
    component.created_ = true;
    call(component, [](Component& c) { c.onCreate(); });
  }
  // Routines depend on the object being active, not on the component being enabled, so disabling
  // the component alone leaves them running.
  if (!present() && component.hasRoutines_) component.stopRoutines();

  if (!present() || !component.enabled_) return stop(component);
  if (component.running_) return;
  // Set before onEnable, so that a nested refresh does not enable it twice and disabling it from
  // within onEnable still reaches onDisable.
  component.running_ = true;
  enlist(component);
  call(component, [](Component& c) { c.onEnable(); });
}

void Lifecycle::stop(Component& component) {
  if (std::exchange(component.running_, false)) call(component, [](Component& c) { c.onDisable(); });
}

void Lifecycle::enlist(Component& component) {
  if (!component.started_) {
    if (!std::exchange(component.startPending_, true)) pendingStarts.emplace_back(component);
    return;
  }
  for (std::size_t index = 0; index < phaseLists.size(); ++index) {
    const int phase = 1 << index;
    // The bits in listed_ prevent double entries. A new component has phases_ 7 and joins all
    // three lists; once the default onPhysicsStep has cleared bit 1, phases_ is 6 and the next
    // runPhase for that phase drops it.
    if (!(component.phases_ & phase) || component.listed_ & phase) continue;
    component.listed_ |= phase;
    phaseLists[index].members.emplace_back(component);
  }
}

void Lifecycle::updateActivity(Object& object, std::vector<Ref<Object>>& changed) {
  object.activeInTree_ = object.active_ && (!object.parent_ || object.parent_->activeInTree_);
  changed.emplace_back(object);
  for (const Ref<Object>& child : object.children_) {
    // A child that is switched off itself stays inactive whatever happens above it, so its subtree
    // is skipped.
    if (child->active_) updateActivity(*child, changed);
  }
}

// All flags first, so that a callback finds the rest of its tree already active.
void Lifecycle::refreshTree(Object& object) {
  std::vector<Ref<Object>> changed;
  updateActivity(object, changed);
  for (const Ref<Object>& each : changed) {
    for (std::size_t index = 0; index < each->components_.size(); ++index) refresh(*each->components_[index]);
  }
}

void Lifecycle::runStarts() {
  // An onStart may enable further components. They are appended here and started in the same pass.
  for (std::size_t index = 0; index < pendingStarts.size(); ++index) {
    Component* component = pendingStarts[index].get();
    if (!component) continue;
    // Cleared even if the component is not running, so that enabling it later can queue it again.
    component->startPending_ = false;
    if (!component->running_) continue;
    component->started_ = true;
    enlist(*component);
    call(*component, [](Component& c) { c.onStart(); });
  }
  pendingStarts.clear();
}

void Lifecycle::runPhase(Component::Phase phase, void (Component::*callback)()) {
  PhaseList& list = phaseLists[std::countr_zero(unsigned(phase))];
  const bool grew = list.members.size() != list.sorted;
  std::erase_if(list.members, [phase](const Ref<Component>& member) {
    if (member && member->running_ && member->phases_ & phase) return false;
    // Without this, enlist would take the component for listed and never add it back.
    if (member) member->listed_ &= ~phase;
    return true;
  });
  // Erasing keeps the order, so sorting is needed only after additions.
  if (grew) std::ranges::sort(list.members, older);
  list.sorted = list.members.size();

  // Members added by these callbacks lie beyond sorted and wait for the next run.
  for (std::size_t index = 0; index < list.sorted; ++index) {
    Component& component = *list.members[index];
    if (component.running_) call(component, [callback](Component& c) { (c.*callback)(); });
  }
}

void Lifecycle::runPhysicsStep() { runPhase(Component::kStep, &Component::onPhysicsStep); }
void Lifecycle::runFrame() { runPhase(Component::kFrame, &Component::onFrame); }
void Lifecycle::runLateFrame() { runPhase(Component::kLate, &Component::onLateFrame); }

void Lifecycle::watchVisibility(Component& component) {
  if (std::ranges::find(watchers, Ref(component), &Watcher::component) == watchers.end())
    watchers.push_back({component});
}

void Lifecycle::updateVisibility(const std::function<bool(const Object&)>& inView) {
  std::erase_if(watchers, [](const Watcher& watcher) { return !watcher.component; });
  for (std::size_t index = 0; index < watchers.size(); ++index) {
    Component& component = *watchers[index].component;
    const bool visible = inView(component.object());
    // Watchers begin as not visible, so an object that starts out of view gets no
    // onBecameInvisible.
    if (std::exchange(watchers[index].visible, visible) == visible) continue;
    call(component, [visible](Component& c) { visible ? c.onBecameVisible() : c.onBecameInvisible(); });
  }
}

void Lifecycle::announce(Object& object, ColliderEvent event) {
  callEach(object, [event](Component& c) {
    switch (event) {
      case ColliderEvent::Press: return c.onColliderPress();
      case ColliderEvent::Release: return c.onColliderRelease();
      case ColliderEvent::Click: return c.onColliderClick();
    }
  });
}

void Lifecycle::announceContact(Object& object, const Contact& contact, bool began) {
  callEach(object, [&](Component& c) { began ? c.onContact(contact) : c.onContactStay(contact); });
}

void Lifecycle::announcePause(bool paused) {
  callEverywhere([paused](Component& c) { c.onAppPause(paused); });
}

void Lifecycle::announceQuit() {
  callEverywhere([](Component& c) { c.onAppQuit(); });
}

}  // namespace engine
