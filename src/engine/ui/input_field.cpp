/*
 * One field at a time holds the focus, kept in `focus`: a click sets it and endEditing() clears
 * it. While focused, onFrame() rebuilds the text from the frame's keys and hands it to text(), so
 * typed and assigned values reach the label and `changed` by the same path.
 */
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"

namespace engine {
namespace {

constexpr int kBlinkTicks = 30;

Ref<InputField> focus;

}  // namespace

bool input::typing() { return bool(focus); }

void InputField::text(std::string value) {
  const std::string before = std::exchange(text_, std::move(value));
  show();
  if (text_ != before) changed.emit(text_);
}

void InputField::onPointerClick(const PointerEvent&) {
  if (focus == this || !groupsAllowInteraction(object())) return;
  if (focus) focus->endEditing();
  focus = this;
}

void InputField::onFrame() {
  if (focus != this) return;
  std::u32string characters = decodeUtf8(text_);
  // Works on code points, so erasing takes a whole character and not one byte of its UTF-8 form.
  if (input::keyPressed(kEraseKey) && !characters.empty()) characters.pop_back();
  for (const char32_t typed : decodeUtf8(input::typedText())) {
    if (typed >= U' ' && (characterLimit <= 0 || int(characters.size()) < characterLimit)) characters += typed;
  }
  text(encodeUtf8(characters));

  // Without a press the field's own object stands in, so that only a tap can count as elsewhere.
  const Ref<Object> tapped = input::pressed() ? interfaceObjectAt(input::position()) : Ref<Object>(object());
  const bool tappedElsewhere = !tapped || tapped->getInParents<InputField>() != this;
  if (tappedElsewhere || input::keyPressed(kEnterKey) || !groupsAllowInteraction(object())) endEditing();
}

void InputField::endEditing() {
  if (focus != this) return;
  // Cleared before show(), which would otherwise leave the caret on.
  focus = nullptr;
  show();
  editingEnded.emit(text_);
}

void InputField::show() {
  const bool editing = focus == this;
  if (placeholder) placeholder->active(text_.empty() && !editing);
  if (!label) return;
  label->text = text_;
  label->caret = editing && tickCount() / kBlinkTicks % 2 == 0;
}

}  // namespace engine
