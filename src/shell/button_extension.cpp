/*
 * Attaches click actions to objects and keeps timed locks for named buttons. A lock counts only
 * while its preference reads "true" and its key is in the list held in memory; a delayed action
 * writes "false" to end it.
 */
#include "shell/button_extension.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "shell/button_press.h"
#include "shell/function_manager.h"

namespace {

std::string limitKey(const std::string& key) { return "Limit_" + key; }

}  // namespace

void ButtonExtension::SettingButton(Ref<Object> transform, Action action, bool IsClean) {
  Ref<Button> button = transform->get<Button>();
  if (!button) {
    button = transform->add<Button>();
    // Actions add up on a button, so this warning accompanies the first action until a call with
    // IsClean drops both.
    button->clicked.connect([name = transform->name()] { logWarning("SettingButton:{}", name); });
  } else if (IsClean) {
    button->clicked.clear();
  }
  button->clicked.connect(std::move(action));
}

void ButtonExtension::CheckButtongAttribute(Ref<Object> mTransform) {
  // Only a button created here loses its dimming; an existing one keeps its setting.
  if (!mTransform->get<Button>()) mTransform->add<Button>()->dimsWhenLocked = false;
  mTransform->getOrAdd<Ani_button_Click>();
  if (const Ref<Image> image = mTransform->get<Image>()) image->takesInput = true;
}

// A lock stored by a run that was killed in the meantime does not count.
bool ButtonLimit::GetButtonIsLimit(const std::string& key) {
  const std::string stored = limitKey(key);
  return std::ranges::count(LimitButtonKeyList, stored) > 0 && prefs::getString(stored) == "true";
}

void ButtonLimit::SetButtonLimit(const std::string& key, float limitTime) {
  const std::string stored = limitKey(key);
  prefs::setString(stored, "true");
  LimitButtonKeyList.push_back(stored);
  // The action holds its own copy of the key, since it runs after this call has returned.
  mFunctionManager::Instance().StartDelayExecute([stored] { prefs::setString(stored, "false"); }, limitTime);
}

void ButtonLimit::InitKeyList() {
  for (const std::string& stored : LimitButtonKeyList) prefs::setString(stored, "false");
}
