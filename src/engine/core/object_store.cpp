// The part of Lifecycle that owns objects: making them, finding them by name and removing them.

#include <unordered_map>

#include "engine/core/lifecycle.h"

namespace engine {
namespace {

// With is_transparent here and in std::equal_to<>, byName can be searched by string_view without
// building a std::string.
struct NameHash : std::hash<std::string_view> {
  using is_transparent = void;
};

struct Store {
  // The owning pointers: an object lives as long as its entry here, whatever Refs or raw pointers
  // name it.
  std::unordered_map<const Object*, std::unique_ptr<Object>> owned;
  std::vector<Ref<Object>> roots;
  std::unordered_map<std::string, std::vector<Object*>, NameHash, std::equal_to<>> byName;  // oldest first
  std::vector<Ref<Object>> objectsToRemove;
  std::vector<Ref<Component>> componentsToRemove;
};

// Never destroyed: at exit, components would be torn down after the statics that they use.
Store& store() {
  static Store* const instance = std::make_unique<Store>().release();
  return *instance;
}

}  // namespace

Object& Lifecycle::createObject(std::string name, Object* parent) {
  std::unique_ptr<Object> made(new Object);  // the constructor is private
  Object& object = *made;
  // Only the pointer moves into the map, not the object, so the reference taken above stays valid.
  store().owned.emplace(&object, std::move(made));
  object.name_ = std::move(name);
  object.parent_ = parent;
  object.activeInTree_ = !parent || parent->activeInTree_;
  // siblings() reads parent_ and indexName reads name_, so both must be set by now.
  object.siblings().emplace_back(object);
  indexName(object);
  return object;
}

std::vector<Ref<Object>>& Lifecycle::roots() { return store().roots; }

void Lifecycle::indexName(Object& object) {
  std::vector<Object*>& namesakes = store().byName[object.name_];
  // Inserting by serial keeps the list oldest first even after a rename: serial 5 joining 3 and 8
  // goes between them.
  namesakes.insert(std::ranges::upper_bound(namesakes, object.serial(), {}, &Object::serial), &object);
}

void Lifecycle::unindexName(Object& object) {
  // The object must be indexed under its present name_, as the entry is used without a test. An
  // emptied entry is dropped, so unused names do not pile up.
  const auto entry = store().byName.find(object.name_);
  std::erase(entry->second, &object);
  if (entry->second.empty()) store().byName.erase(entry);
}

Ref<Object> Lifecycle::oldestActiveNamed(std::string_view name) {
  const auto entry = store().byName.find(name);
  if (entry == store().byName.end()) return {};
  // The list is in serial order, so the first active object is also the oldest.
  const auto found = std::ranges::find_if(entry->second, &Object::activeInTree);
  return found == entry->second.end() ? nullptr : *found;
}

void Lifecycle::queueRemoval(Object& object) { store().objectsToRemove.emplace_back(object); }
void Lifecycle::queueRemoval(Component& component) { store().componentsToRemove.emplace_back(component); }

void Lifecycle::runRemovals() {
  // Callbacks may queue more removals. Each batch is swapped out before it is walked, so additions
  // land in a fresh list and the loop runs until both lists are empty.
  while (!store().objectsToRemove.empty() || !store().componentsToRemove.empty()) {
    for (const Ref<Component>& component : std::exchange(store().componentsToRemove, {})) {
      // Empty when the component was queued twice or has already gone with its object.
      if (!component) continue;
      stop(*component);
      if (component->created_) call(*component, [](Component& c) { c.onRemove(); });
      std::erase_if(component->object().components_,
          [doomed = component.get()](const auto& each) { return each.get() == doomed; });
    }
    removeNow(std::exchange(store().objectsToRemove, {}));
  }
}

// Everything is still there while the callbacks run: first all disabling, then all removal callbacks.
void Lifecycle::removeNow(const std::vector<Ref<Object>>& tops) {
  std::vector<Ref<Component>> components;
  for (const Ref<Object>& top : tops) {
    if (top) top->collect(components);
  }
  for (const Ref<Component>& component : components) stop(*component);
  for (const Ref<Component>& component : components) {
    component->enabled_ = false;
    // If one top lies below another, its components are collected twice; clearing created_ keeps
    // onRemove to one call each.
    if (std::exchange(component->created_, false)) call(*component, [](Component& c) { c.onRemove(); });
  }
  for (const Ref<Object>& top : tops) {
    // Destroying an earlier top may have taken this one with it.
    if (!top) continue;
    std::erase(top->siblings(), top);
    destroy(*top);
  }
}

void Lifecycle::destroy(Object& object) {
  // Children go first, while their parent still holds the list being walked. The recursion does
  // not alter that list, so the loop stays valid.
  for (const Ref<Object>& child : object.children_) destroy(*child);
  unindexName(object);
  // This frees the object, so it has to come after unindexName, which still reads its name.
  store().owned.erase(&object);
}

// Again and again, because a removal callback may make objects, which must not reach the next scene.
void Lifecycle::removeRoots(bool keptOnesToo) {
  // A limit on the rounds, so that callbacks which make new roots each time cannot keep this going
  // forever.
  constexpr int kMostRounds = 8;
  for (int round = 0; round < kMostRounds; ++round) {
    // A copy, because removeNow takes entries out of roots() while it walks the list it was given.
    std::vector<Ref<Object>> doomed = roots();
    if (!keptOnesToo) std::erase_if(doomed, [](const Ref<Object>& root) { return root->keptAcrossScenes_; });
    if (doomed.empty()) return;
    removeNow(doomed);
    runRemovals();
  }
}

void Lifecycle::removeScene() { removeRoots(false); }
void Lifecycle::removeEverything() { removeRoots(true); }

}  // namespace engine
