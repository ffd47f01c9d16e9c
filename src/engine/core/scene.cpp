/*
 * Finds objects by name, path or tag. Names go through Lifecycle's index, while tags need a walk
 * down from the roots.
 */
#include "engine/core/scene.h"

#include "engine/core/lifecycle.h"

namespace engine {
namespace {

void collectTagged(const std::vector<Ref<Object>>& objects, std::string_view tag, std::vector<Ref<Object>>& found) {
  for (const Ref<Object>& object : objects) {
    // This skips everything below an inactive object as well.
    if (!object->active()) continue;
    if (object->tag() == tag) found.push_back(object);
    collectTagged(object->children(), tag, found);
  }
}

}  // namespace

Ref<Object> findObject(std::string_view nameOrPath) {
  const std::size_t slash = nameOrPath.find('/');
  const Ref<Object> first = Lifecycle::oldestActiveNamed(nameOrPath.substr(0, slash));
  // Only the oldest active match for the first name is tried; if the rest of the path is not below
  // it, the result is empty.
  return first && slash != nameOrPath.npos ? first->find(nameOrPath.substr(slash + 1)) : first;
}

std::vector<Ref<Object>> findObjectsTagged(std::string_view tag) {
  std::vector<Ref<Object>> found;
  collectTagged(rootObjects(), tag, found);
  // The walk gives tree order, so age order needs a sort.
  std::ranges::sort(found, {}, [](const Ref<Object>& object) { return object->serial(); });
  return found;
}

const std::vector<Ref<Object>>& rootObjects() { return Lifecycle::roots(); }

}  // namespace engine
