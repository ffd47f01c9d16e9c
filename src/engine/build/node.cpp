/*
 * Records a description of an object tree without making any objects. Plain properties are stored
 * in the node, while changes to components are queued as set-up functions that run once the
 * objects exist. Setters return the node itself so that calls can be chained.
 */
#include "engine/build/node.h"

#include "engine/render/drawable.h"
#include "engine/ui/canvas.h"

namespace engine {

Node& Node::named(std::string name) {
  name_ = std::move(name);
  return *this;
}

Node& Node::tag(std::string tag) {
  tag_ = std::move(tag);
  return *this;
}

Node& Node::layer(int layer) {
  layer_ = layer;
  return *this;
}

Node& Node::inactive() {
  active_ = false;
  return *this;
}

Node& Node::at(Vec2 position) {
  position_ = position;
  return *this;
}

Node& Node::scale(Vec2 factors) {
  scale_ = factors;
  return *this;
}

Node& Node::rotation(float degrees) {
  rotation_ = degrees;
  return *this;
}

Node& Node::size(Vec2 size) {
  layout_.size = size;
  return *this;
}

Node& Node::anchor(float x, float y) { return anchors({x, y}, {x, y}); }

Node& Node::anchors(Vec2 min, Vec2 max) {
  layout_.anchorMin = min;
  layout_.anchorMax = max;
  return *this;
}

Node& Node::pivot(float x, float y) {
  layout_.pivot = {x, y};
  return *this;
}

// The size is relative to the parent here: an inset of 10 gives -20, which is 10 off each side. A
// later size() replaces the inset.
Node& Node::stretch(float inset) { return anchors(Vec2{0}, Vec2{1}).size(Vec2{-2 * inset}); }

Node& Node::tint(Color color) {
  return adjust<Drawable>([color](Drawable& drawable) { drawable.color = color; });
}

Node& Node::order(int sortingOrder, int sortingLayer) {
  return setUpObject([=](Object& object) {
    const auto sort = [=](auto& target) {
      target.sortingOrder = sortingOrder;
      target.sortingLayer = sortingLayer;
    };
    // Looked up when the set-up runs, so a canvas added to the node after this call is still
    // found. It takes precedence over a drawable.
    const Ref<Canvas> canvas = object.get<Canvas>();
    canvas ? sort(*canvas) : sort(*object.at<Drawable>(""));
  });
}

Node& Node::takesInput(bool on) {
  return adjust<Drawable>([on](Drawable& drawable) { drawable.takesInput = on; });
}

Node& Node::additive() {
  return adjust<Drawable>([](Drawable& drawable) { drawable.additive = true; });
}

// Goes down one name at a time: "Panel/Icon" finds Panel here, then asks it for Icon. Among
// children of the same name the first wins. The reference points into the parent's vector, so
// adding more children there may invalidate it.
Node& Node::child(std::string_view path) {
  const std::size_t slash = path.find('/');
  const auto found = std::ranges::find(children_, path.substr(0, slash), &Node::name_);
  if (found == children_.end()) throw Fault("the description of " + name_ + " has no child " + std::string(path));
  return slash == path.npos ? *found : found->child(path.substr(slash + 1));
}

Node& Node::setUpObject(std::function<void(Object&)> setUp) {
  setUps_.push_back(std::move(setUp));
  return *this;
}

void Node::addChild(Node child) { children_.push_back(std::move(child)); }

void Node::addChild(std::vector<Node> children) { std::ranges::move(children, std::back_inserter(children_)); }

}  // namespace engine
