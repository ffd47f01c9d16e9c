/*
 * Changes the scene tree and looks things up in it. An object stands in the list that siblings()
 * picks, its parent's children or the shared roots, and parent_ must agree with that list, so
 * reparenting changes both together. Changes of name and activity, and removal, go on to
 * Lifecycle, while a new parent also makes the cached placement stale.
 */
#include "engine/core/object.h"

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"

namespace engine {

Ref<Object> Object::create(std::string name, Ref<Object> parent) {
  return Lifecycle::createObject(std::move(name), parent.get());
}

void Object::remove() {
  // Only the first call queues the object; later ones find removing_ already set.
  if (!std::exchange(removing_, true)) Lifecycle::queueRemoval(*this);
}

void Object::keepAcrossScenes() { keptAcrossScenes_ = true; }

void Object::name(std::string value) {
  // The index entry is found through the current name_, so the object must leave it before the
  // name changes and enter again afterwards.
  Lifecycle::unindexName(*this);
  name_ = std::move(value);
  Lifecycle::indexName(*this);
}

void Object::layer(int value) {
  if (value < 0 || value > 31) throw Fault(fmt::format("there is no layer {}", value));
  if (std::exchange(layer_, value) == value) return;
  for (const auto& component : components_) component->onPlacementChanged();
}

void Object::active(bool on) {
  if (std::exchange(active_, on) != on) Lifecycle::refreshTree(*this);
}

std::vector<Ref<Object>>& Object::siblings() const { return parent_ ? parent_->children_ : Lifecycle::roots(); }

void Object::parent(Ref<Object> value, Keep keep) {
  if (value.get() == parent_) return;
  // Meeting this object above its new parent would close a loop, and upward recursions such as
  // path() would never end.
  for (const Object* above = value.get(); above; above = above->parent_) {
    if (above == this) throw Fault(path() + " cannot be put below itself");
  }
  // These three read through parent_, so they must be taken before it changes.
  const Vec2 oldPosition = position();
  const float oldRotation = rotation();
  const Vec2 oldScale = worldScale();

  // siblings() follows parent_: here it is still the old list, after the assignment the new one.
  // The lists hold weak Refs, so leaving one does not free the object.
  std::erase(siblings(), Ref(*this));
  parent_ = value.get();
  siblings().emplace_back(*this);
  placementChanged();

  if (keep == Keep::World) {
    const Vec2 inherited = parent_ ? parent_->worldScale() : Vec2{1};
    // A world scale of 2 below a parent of scale 4 becomes a local 0.5. A parent scale of 0 on
    // either axis cannot be divided out, so the local scale then stays as it was.
    if (inherited.x != 0 && inherited.y != 0) scale(oldScale / inherited);
    rotation(oldRotation);
    position(oldPosition);
  }
  // Needed only when the new ancestors change the effective state, as when an active object moves
  // below an inactive parent.
  if (activeInTree_ != (active_ && (!parent_ || parent_->activeInTree_))) Lifecycle::refreshTree(*this);
}

Ref<Object> Object::child(int index) const {
  if (index < 0 || index >= childCount()) throw Fault(fmt::format("{} has no child {}", path(), index));
  return children_[index];
}

int Object::siblingIndex() const {
  return int(std::ranges::find(siblings(), this, &Ref<Object>::get) - siblings().begin());
}

void Object::siblingIndex(int index) {
  std::vector<Ref<Object>>& all = siblings();
  std::erase(all, Ref(*this));
  // The object is already out, so the size counts only the others: among 4 siblings, index 9
  // becomes 3, the last place.
  all.emplace(all.begin() + std::clamp(index, 0, int(all.size())), *this);
}

void Object::toFront() { siblingIndex(int(siblings().size())); }

std::string Object::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

Ref<Object> Object::find(std::string_view path) const {
  if (path.empty()) return const_cast<Object&>(*this);
  const std::size_t slash = path.find('/');
  // "Panel/Main" looks for "Panel" here and leaves "Main" for the recursive call. Without a slash
  // the rest is empty, and the call returns the child itself.
  const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
  for (const Ref<Object>& each : children_) {
    if (each->name_ != path.substr(0, slash)) continue;
    // Siblings may share a name, so a namesake that lacks the rest of the path does not end the
    // search.
    if (const Ref<Object> found = each->find(rest)) return found;
  }
  return {};
}

Ref<Object> Object::at(std::string_view childPath) const {
  const Ref<Object> found = find(childPath);
  if (!found) throw Fault(fmt::format("{} has no child \"{}\"", path(), childPath));
  return found;
}

void Object::throwMissing(const std::type_info& component) const {
  throw Fault(fmt::format("{} has no {}", path(), faults::readableTypeName(component.name())));
}

void Object::attach(std::unique_ptr<Component> component) {
  // Set before refresh, which may run callbacks that ask for the object.
  component->object_ = this;
  Lifecycle::refresh(*components_.emplace_back(std::move(component)));
}

}  // namespace engine
