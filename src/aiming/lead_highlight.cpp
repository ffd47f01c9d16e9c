#include <algorithm>

#include "aiming/element_tutorials.h"
#include "common/layers.h"
#include "play/ball.h"
#include "specials/base_ball.h"

namespace {

void setLayerOfTree(Object& root, int onLayer) {
  root.layer(onLayer);
  for (const Ref<Object>& child : root.children()) setLayerOfTree(*child, onLayer);
}

const BaseBall* specialOf(const Object& bubble) {
  const Ref<ball> state = bubble.get<ball>();
  return state ? state->mBaseBall.get() : nullptr;
}

}  // namespace

LeadHighlight::LeadHighlight(std::vector<Ref<Object>> bubbles) : bubbles_(std::move(bubbles)) {
  if (!bubbles_.empty()) RecoverLayer = bubbles_.front()->layer();
}

void LeadHighlight::lift() const {
  for (const Ref<Object>& bubble : bubbles_) {
    if (bubble) setLayerOfTree(*bubble, layer::kTutorial);
  }
}

void LeadHighlight::recover() const {
  for (const Ref<Object>& bubble : bubbles_) {
    if (bubble) setLayerOfTree(*bubble, RecoverLayer);
  }
}

std::vector<Ref<Object>> lastBubblesWhere(
    const Object& bubbles, const BubbleTest& matches, int showNumber, int skipNumber) {
  std::vector<Ref<Object>> chosen;
  int passed = 0;
  const std::vector<Ref<Object>>& children = bubbles.children();
  for (auto child = children.rbegin(); child != children.rend() && int(chosen.size()) < showNumber; ++child) {
    if (!matches(**child)) continue;
    if (passed++ < skipNumber) continue;
    chosen.push_back(*child);
  }
  return chosen;
}

std::vector<Ref<Object>> bubblesFromEnd(const Object& bubbles, std::initializer_list<int> places) {
  std::vector<Ref<Object>> chosen;
  const int count = bubbles.childCount();
  for (const int place : places) {
    if (const int index = count - place; index >= 0 && index < count) chosen.push_back(bubbles.child(index));
  }
  return chosen;
}

BubbleTest tagContains(std::string part) {
  return [part = std::move(part)](const Object& bubble) { return contains(bubble.tag(), part); };
}

BubbleTest specialKindContains(std::string part) {
  return [part = std::move(part)](const Object& bubble) {
    const BaseBall* special = specialOf(bubble);
    return special && contains(enumName(special->mBallType), part);
  };
}

BubbleTest specialKindIs(BallColor kind) {
  return [kind](const Object& bubble) {
    const BaseBall* special = specialOf(bubble);
    return special && special->mBallType == kind;
  };
}
