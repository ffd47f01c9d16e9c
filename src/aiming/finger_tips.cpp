// The pointing finger and the bear's speech overlay, and the finger on the first levels' panels.

#include "aiming/finger_tips.h"

#include "engine/build/spawn.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/function_manager.h"
#include "shell/map_camera.h"
#include "shell/ui_manager.h"

namespace {

// Level 10 itself still shows the finger.
constexpr int kLastLevelWithFinger = 10;
constexpr Vec2 kBesideButton{1, 0};  // world units
constexpr float kPopInSeconds = 0.3f;
constexpr float kPopInScale = 0.6f;
constexpr const char* kSpeechPath = "people/TextShow/Text";

Ref<Object> uiRoot() { return UIManager::Instance().CanvasTranfrom(); }

// Made on first use under the UI root, keeping the template's own layout.
Ref<Object> madeOnce(Ref<Object>& held, const char* templatePath) {
  if (held) return held;
  const Ref<Object> root = uiRoot();
  // Nothing is stored when there is no UI root, so a later call tries again. Callers must expect
  // null.
  if (!root) return nullptr;
  held = spawn(templatePath, root);
  // It starts hidden so that the show methods can tell a first showing from a repeated one by
  // active().
  held->active(false);
  return held;
}

}  // namespace

FingerTipManger& FingerTipManger::Instance() {
  static FingerTipManger instance;
  return instance;
}

Ref<Object> FingerTipManger::GetFinger() { return madeOnce(mFinger, kFingerTipTemplate); }

Ref<Object> FingerTipManger::GetPeopleBG() { return madeOnce(PeopleBG, kPeopleBGTemplate); }

void FingerTipManger::ShowFinger() {
  if (mFunctionManager::GetOpenLevel() > kLastLevelWithFinger) return;
  UIManager& panels = UIManager::Instance();
  const Ref<BasePanel> top = panels.GetPeekPanel();
  // A panel named "GameStarPanel(Clone)" is read as GameStarPanel. A name that is no UIPanelType
  // gives no finger.
  const std::optional<UIPanelType> type = parseEnum<UIPanelType>(replaced(panels.GetOpeningPanel(), "(Clone)", ""));
  if (!top || !type) return;
  logError("Type:{}", enumName(*type));

  // Only the level panels have this part: another panel on top, such as the rating prompt, shows no finger.
  const auto button = [&top](const char* name) { return top->object().at("Panel/Main")->at(name); };
  switch (*type) {
    case UIPanelType::GameStarPanel: return ShowFingerTip(button("Btn")->position() + kBesideButton);
    case UIPanelType::GameCountPanel: return ShowFingerTip(button("NextBtn")->position() + kBesideButton);
    case UIPanelType::GameFaildPanel: {
      // RePlayBtn and ReplayBtn are two different objects, told apart by one capital. The finger
      // lies right on the first if it is active, and otherwise one unit to the right of the
      // second: at (3, 2) for a button at (2, 2).
      const Ref<Object> replay = button("RePlayBtn");
      if (replay->active()) return ShowFingerTip(replay->position());
      return ShowFingerTip(replay->parent()->at("ReplayBtn")->position() + kBesideButton);
    }
    default: return;
  }
}

void FingerTipManger::ShowFingerTip(Vec2 pos) {
  logError("ShowFingerTip");
  const Ref<Object> finger = GetFinger();
  if (!finger) return;
  finger->position(pos);
  finger->toFront();
  finger->child(0)->get<Image>()->color = kWhite;
  logWarning("showFingerTip");
  // A finger already on screen has been moved above and does not pop in again.
  if (finger->active()) return;
  finger->active(true);
  finger->scale(kPopInScale);
  // OutBack carries the scale from 0.6 slightly past 1 before it settles.
  tween::scale(finger, 1, kPopInSeconds).ease(Ease::OutBack);
}

void FingerTipManger::BanFingerTip() {
  // The member is used directly, since GetFinger would make a finger just to hide it.
  if (mFinger) mFinger->active(false);
}

void FingerTipManger::ShowPeople(const std::string& text) {
  const Ref<Object> overlay = GetPeopleBG();
  if (!overlay) return;
  overlay->at<Text>(kSpeechPath)->text = text;
  logWarning("showPeople");
  // The text changes even while the overlay is open, but the map is locked only on opening.
  // BanPeopleBG has to follow at some point to release it.
  if (overlay->active()) return;
  overlay->active(true);
  MapCamera::isBanMove(true);
}

void FingerTipManger::ShowPeople(const std::string& text, Vec2 pos) {
  ShowPeople(text);
  // The overlay may first be made by the call above, and is still null without a UI root.
  if (PeopleBG) PeopleBG->at("people")->position(pos);
}

void FingerTipManger::BanPeopleBG() {
  const Ref<Object> overlay = GetPeopleBG();
  if (!overlay) return;
  overlay->active(false);
  MapCamera::isBanMove(false);
  // This undoes a move to another parent, without a jump on screen.
  overlay->parent(uiRoot(), Keep::World);
}

void FingerTipManger::ShowTaskOpenTip(const std::string& text, Vec2 fingerPos) {
  ShowPeople(text);
  // The finger comes second because ShowFingerTip brings it to the front, above an overlay that
  // may just have been made.
  ShowFingerTip(fingerPos);
}
