#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// The oldest active object of that name, anywhere in the tree, or an empty Ref. It is a hash look-up.
// "Canvas/PreTutorial" finds "Canvas" that way and then follows the path, inactive children included.
Ref<Object> findObject(std::string_view nameOrPath);

// A component of that object, or an empty Ref.
template <class T>
Ref<T> findObject(std::string_view nameOrPath) {
  const Ref<Object> found = findObject(nameOrPath);
  return found ? found->get<T>() : Ref<T>();
}

// These two walk the whole tree, so keep them out of per-frame code. Active objects only, oldest first.
std::vector<Ref<Object>> findObjectsTagged(std::string_view tag);
template <class T>
Ref<T> findComponent();

const std::vector<Ref<Object>>& rootObjects();

namespace scenes {

// Replaces the scene at the end of this frame.
void load(std::string name);
const std::string& activeName();
// Counts the scenes loaded, so that a new one is noticed even when it has the old one's name.
int loads();

}  // namespace scenes

template <class T>
Ref<T> findComponent() {
  Ref<T> oldest;
  for (const Ref<Object>& root : rootObjects()) {
    for (const Ref<T>& candidate : root->getAllInTree<T>()) {
      if (candidate->object().activeInTree() && (!oldest || candidate->serial() < oldest->serial())) oldest = candidate;
    }
  }
  return oldest;
}

}  // namespace engine
