#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// The description of a tree of objects: what scenes and templates are written in.
//
//   node("Panel", image("Icon", "ui/heart").at(0, 40), text("Label", "Hello", style)).with<MyPanel>()
//
// A tree is made in three passes: all objects and components; then all set-up functions, which may therefore look up
// any object of the tree or scene; then the creation callbacks, parents first, in the order written.
class Node {
 public:
  explicit Node(std::string name) : name_(std::move(name)) {}

  Node& named(std::string name);
  Node& tag(std::string tag);
  Node& layer(int layer);  // inherited by children that set none
  Node& inactive();

  Node& at(float x, float y) { return at({x, y}); }
  Node& at(Vec2 position);  // from the anchor, which is the parent's centre unless set
  Node& scale(float factor) { return scale(Vec2{factor}); }
  Node& scale(Vec2 factors);
  Node& rotation(float degrees);

  Node& size(float width, float height) { return size({width, height}); }
  Node& size(Vec2 size);
  Node& anchor(float x, float y);  // (0.5, 1) is the middle of the parent's top edge
  Node& anchors(Vec2 min, Vec2 max);
  Node& pivot(float x, float y);
  Node& stretch(float inset = 0);  // fills the parent

  // For the object's drawable or canvas.
  Node& tint(Color color);
  Node& order(int sortingOrder, int sortingLayer = 0);
  Node& takesInput(bool on = true);
  Node& additive();

  // Children: nodes, or vectors of nodes.
  template <class... Children>
  Node& add(Children&&... children) {
    (addChild(std::forward<Children>(children)), ...);
    return *this;
  }

  // A descendant's description, to adjust a shared piece. A missing one is a fault.
  Node& child(std::string_view path);

  template <class T>
  Node& with() {
    components_.push_back([](Object& object) -> Component& { return *object.add<T>(); });
    return *this;
  }

  // A component and its set-up, which takes a T&.
  template <class T, class SetUp>
  Node& with(SetUp setUp) {
    const std::size_t index = components_.size();
    with<T>();
    return setUpObject([index, setUp](Object& object) { setUp(static_cast<T&>(*object.components()[index])); });
  }

  // More set-up for a component that the node already has.
  template <class T, class SetUp>
  Node& adjust(SetUp setUp) {
    return setUpObject([setUp](Object& object) { setUp(*object.at<T>("")); });
  }

  Node& setUpObject(std::function<void(Object&)> setUp);

  const std::string& name() const { return name_; }
  Vec2 size() const { return layout_.size; }

 private:
  friend class Assembler;

  void addChild(Node child);
  void addChild(std::vector<Node> children);

  std::string name_;
  std::optional<std::string> tag_;
  std::optional<int> layer_;
  bool active_ = true;
  Vec2 position_{0};
  Vec2 scale_{1};
  float rotation_ = 0;
  Layout layout_;
  std::vector<Component& (*)(Object&)> components_;
  std::vector<std::function<void(Object&)>> setUps_;
  std::vector<Node> children_;
};

template <class... Children>
Node node(std::string name, Children&&... children) {
  Node made(std::move(name));
  made.add(std::forward<Children>(children)...);
  return made;
}

}  // namespace engine
