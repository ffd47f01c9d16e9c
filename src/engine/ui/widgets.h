#pragma once

#include <string>

#include "engine/ui/pointer.h"

namespace engine {

class Image;
class Text;

// It clicks only when enabled, interactable and allowed by its groups. Disabled, it still shields what is behind it.
class Button final : public Component, public PressListener {
 public:
  Signal<> clicked;
  bool interactable = true;
  bool resting = false;        // ignores clicks without showing it: against a double tap
  bool dimsWhenLocked = true;  // its branch is drawn greyed while interactable is off

 private:
  void onPointerClick(const PointerEvent&) override;
};

// A value from left to right along its object's rectangle.
class Slider final : public Component, public PressListener, public DragListener {
 public:
  float min = 0;
  float max = 1;
  bool interactable = true;
  Ref<Image> fill;     // optional: its fill follows the value
  Ref<Object> handle;  // optional: anchored at the value's share of its parent's width
  Signal<float> changed;

  float value() const { return value_; }
  void value(float amount);  // clamped

 private:
  void onEnable() override { show(); }
  void onPointerDown(const PointerEvent& event) override { follow(event); }
  void onDrag(const PointerEvent& event) override { follow(event); }
  void follow(const PointerEvent& event);
  void show();

  float value_ = 0;
};

// Lets the pointer drag `content` within this object's rectangle, with a glide and a spring at the ends.
class ScrollView final : public Component, public DragListener {
 public:
  Ref<Object> content;
  bool horizontal = false;
  bool vertical = true;
  bool glides = true;
  bool springsBack = true;  // off: the content stops dead at its ends
  bool bounded = true;      // off: it has no ends
  Vec2 velocity{0};
  Signal<Vec2> scrolled;  // with position(), in each frame in which the content has moved

  // 0 with the content's left or bottom end in view, 1 with its right or top end.
  Vec2 position() const;
  void position(Vec2 share);
  bool dragging() const { return dragging_; }

 private:
  void onDragBegin(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;
  void onDragEnd(const PointerEvent&) override { dragging_ = false; }
  void onDisable() override { dragging_ = false; }
  void onLateFrame() override;
  Rect contentRect() const;
  Vec2 wayBack() const;
  Vec2 axes() const;

  bool dragging_ = false;
  Vec2 grabbedAt_{0};
  Vec2 contentAtGrab_{0};
  Vec2 lastPlace_{0};
};

// One line of typed text. A tap gives it the focus; Enter or a tap elsewhere ends the editing.
class InputField final : public Component, public PressListener {
 public:
  Ref<Text> label;
  Ref<Object> placeholder;  // optional: shown while the field is empty
  int characterLimit = 24;
  Signal<const std::string&> changed;
  Signal<const std::string&> editingEnded;

  const std::string& text() const { return text_; }
  void text(std::string value);

 private:
  void onPointerClick(const PointerEvent&) override;
  void onFrame() override;
  void onDisable() override { endEditing(); }
  void endEditing();
  void show();

  std::string text_;
};

}  // namespace engine
