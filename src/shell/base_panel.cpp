/*
 * Drives a panel's opacity and input flags as the stack enters, pauses, resumes and exits it. The
 * exit fade is held in one handle, so a resume or a second fade can stop it before new values are
 * set.
 */
#include "shell/base_panel.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "shell/ui_manager.h"

void BasePanel::SettingBGPanelColor(Ref<Image> background) { background->color = mColor; }

void BasePanel::OnEnter() {
  // The qualified call bypasses overrides, so a subclass's own OnResume does not run on entry.
  BasePanel::OnResume();
  object().toFront();
}

void BasePanel::OnPause() {
  GetCanvasGroup()->opacity = 0;
  acceptInput(false);
}

void BasePanel::OnResume() {
  cancelFadeOut();
  GetCanvasGroup()->opacity = 1;
  acceptInput(true);
}

void BasePanel::OnExit() { fadeOut(); }

Ref<Group> BasePanel::GetCanvasGroup() { return object().getOrAdd<Group>(); }

void BasePanel::acceptInput(bool on) {
  const Ref<Group> group = GetCanvasGroup();
  group->interactable = on;
  group->blocksInput = on;
}

void BasePanel::fadeOut(float seconds, Action done) {
  cancelFadeOut();
  exitFade_ = tween::fade(GetCanvasGroup(), 0, seconds).then([this, done = std::move(done)] {
    acceptInput(false);
    if (done) done();
  });
}

void BasePanel::cancelFadeOut() { exitFade_.stop(); }

void BasePanel::discard(UIPanelType type) {
  UIManager::Instance().DestroyPanel(type);
  object().remove();
}
