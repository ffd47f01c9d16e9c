/*
 * Adds earned points to the level's score and shows them as a pooled text where they were earned.
 */
#include "board/object_pool.h"
#include "play/mainscript.h"

namespace {

constexpr float kPopupLifetime = 1;

Ref<Text> floatText(const std::string& templatePath, const std::string& text, Vec2 position) {
  const Ref<Object> popup = GamePoolManager::Instance().GetItem(templatePath, kPopupLifetime, true);
  popup->scale(1);
  popup->position(position);
  const Ref<Text> label = popup->getInTree<Text>();
  label->text = text;
  return label;
}

}  // namespace

void mainscript::PopupScore(int value, Vec2 position) {
  // Once the score is final, late pops neither count nor show.
  if (ScoreFinal) return;
  Score += value;
  floatText(popupScore, std::to_string(value), position);
}

void mainscript::PopupScore(
    const std::string& value, Vec2 position, float scale, const std::optional<TextStyle>& mFont) {
  if (ScoreFinal) return;
  // The same text is counted and shown, so it has to parse as a whole number.
  Score += parseInt(value).value();
  const Ref<Text> label = floatText(popupScore, value, position);
  label->color = kWhite;
  label->object().scale(scale);
  if (mFont) label->style = *mFont;
}
