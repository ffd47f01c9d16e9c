#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class Node;

// Which placement an object keeps when it gets a new parent.
enum class Keep { World, Local };

// An object's rectangle within its parent's. Anchors and pivot run from (0, 0), bottom left, to (1, 1).
struct Layout {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 size{0};  // added to the distance between the anchors
};

// A named, placed node of the scene tree that carries components.
class Object final : public Entity {
 public:
  // An empty object. Trees are made from a Node: see engine/build/node.h.
  static Ref<Object> create(std::string name, Ref<Object> parent = {});

  // Takes the object and all below it out of the scene at the end of the frame; until then it is still there.
  void remove();
  bool removing() const { return removing_; }

  // For a root object: it survives scene loads.
  void keepAcrossScenes();

  const std::string& name() const { return name_; }
  void name(std::string value);
  const std::string& tag() const { return tag_; }
  void tag(std::string value) { tag_ = std::move(value); }
  int layer() const { return layer_; }
  void layer(int value);

  bool active() const { return active_; }
  void active(bool on);
  bool activeInTree() const { return activeInTree_; }

  // The tree.
  Ref<Object> parent() const { return parent_; }
  void parent(Ref<Object> value, Keep keep = Keep::World);
  // Copy the list before a loop that reparents or adds children.
  const std::vector<Ref<Object>>& children() const { return children_; }
  int childCount() const { return int(children_.size()); }
  Ref<Object> child(int index) const;  // out of range: a fault
  int siblingIndex() const;
  void siblingIndex(int index);
  void toFront();  // last among its siblings
  std::string path() const;

  // A descendant by a path such as "Panel/Main/Btn", active or not. find gives an empty Ref for a missing one.
  Ref<Object> find(std::string_view path) const;
  // The same, but a missing object or component is a fault that names the path.
  Ref<Object> at(std::string_view path) const;
  template <class T>
  Ref<T> at(std::string_view path) const {
    const Ref<Object> found = at(path);
    const Ref<T> component = found->get<T>();
    if (!component) found->throwMissing(typeid(T));
    return component;
  }

  // Placement. Plain names are in world units, local ones relative to the parent's pivot.
  Vec2 position() const { return toWorld().origin; }
  void position(Vec2 value);
  Vec2 localPosition() const { return anchorPoint() + anchoredPosition_; }
  void localPosition(Vec2 value) { anchoredPosition(value - anchorPoint()); }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  void anchoredPosition(Vec2 value);
  float rotation() const;
  void rotation(float degrees);
  float localRotation() const { return localRotation_; }  // as written: not wrapped to 0..360
  void localRotation(float degrees);
  Vec2 scale() const { return scale_; }  // local
  void scale(Vec2 value);
  void scale(float value) { scale(Vec2{value}); }
  Vec2 worldScale() const;
  const Affine& toWorld() const {
    if (placementStale_) updatePlacement();
    return toWorld_;
  }

  // The interface rectangle, in local units around the pivot.
  const Layout& layout() const { return layout_; }
  void layout(const Layout& value);
  Rect rect() const;
  Vec2 size() const { return rect().size(); }
  void size(Vec2 value);

  // Components. Creation and enabling run inside add.
  template <class T>
  Ref<T> add() {
    auto component = std::make_unique<T>();
    const Ref<T> ref = *component;
    attach(std::move(component));
    return ref;
  }

  // The first component that is a T, or an empty Ref.
  template <class T>
  Ref<T> get() const {
    for (const auto& component : components_) {
      if constexpr (std::is_final_v<T>) {
        Component& held = *component;
        if (&typeid(held) == &typeid(T)) return static_cast<T&>(held);
      } else if (auto* match = dynamic_cast<T*>(component.get())) {
        return *match;
      }
    }
    return {};
  }

  template <class T>
  Ref<T> getOrAdd() {
    const Ref<T> existing = get<T>();
    return existing ? existing : add<T>();
  }

  // Every T on this object and below it, depth first, active or not.
  template <class T>
  std::vector<Ref<T>> getAllInTree() const {
    std::vector<Ref<T>> found;
    collect(found);
    return found;
  }

  template <class T>
  Ref<T> getInTree() const {
    const std::vector<Ref<T>> found = getAllInTree<T>();
    return found.empty() ? Ref<T>() : found.front();
  }

  // The nearest T on this object or above it.
  template <class T>
  Ref<T> getInParents() const {
    const Ref<T> own = get<T>();
    return own || !parent_ ? own : parent_->getInParents<T>();
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Lifecycle;
  friend class Assembler;

  Object() = default;

  template <class T>
  void collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(*match);
    }
    for (const Ref<Object>& child : children_) child->collect(found);
  }

  void attach(std::unique_ptr<Component> component);
  std::vector<Ref<Object>>& siblings() const;
  Vec2 anchorPoint() const;
  void placementChanged();
  void updatePlacement() const;
  [[noreturn]] void throwMissing(const std::type_info& component) const;

  mutable bool placementStale_ = true;
  bool active_ = true;
  bool activeInTree_ = true;
  bool assembling_ = false;  // part of a tree that is still being put together: no callbacks yet
  bool removing_ = false;
  bool keptAcrossScenes_ = false;
  int layer_ = 0;
  Object* parent_ = nullptr;
  std::vector<Ref<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable Affine toWorld_;
  mutable Rect rect_;
  Vec2 anchoredPosition_{0};
  Vec2 scale_{1};
  float localRotation_ = 0;
  Layout layout_;
  std::string name_;
  std::string tag_ = "Untagged";
  std::shared_ptr<const Node> blueprint_;
};

}  // namespace engine
