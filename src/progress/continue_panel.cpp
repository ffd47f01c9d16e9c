/*
 * Offers five more moves for a video or for coins, or takes the loss on close. Whichever comes
 * first sets decided_, and from then on the buttons do nothing. A grant flies the moves to the
 * counter, waits until this panel is on top, then closes it and resumes the level. A purchase
 * without enough coins opens the shop after a delay, and shopPush_ holds that pending step so it
 * can be cancelled.
 */
#include "progress/continue_panel.h"

#include "board/game_switches.h"
#include "engine/ui/canvas.h"
#include "play/mainscript.h"
#include "progress/five_moves_flight.h"
#include "progress/panel_parts.h"
#include "progress/player_store.h"
#include "services/ad_manager.h"
#include "services/analytics_facade.h"
#include "services/video_button_guard.h"
#include "shell/button_extension.h"
#include "shell/ui_manager.h"

namespace {

constexpr const char* kWatchButton = "Panel/btn_watch";
constexpr const char* kBuyButton = "Panel/btn_buyBubble";
// A key for ButtonLimit, not an object path.
constexpr const char* kBuyLock = "btn_buyBubble";
constexpr float kBuyLockSeconds = 1;
constexpr float kShopDelay = 1;  // time to read that the coins are short
constexpr Vec2 kLandingOffset{0, -0.08f};

}  // namespace

void ContinuePanel::onStart() {
  PanelButtonSetting();
  dimBackdrop(object());
  LoadingAreaSetting();
}

void ContinuePanel::OnEnter() {
  BasePanel::OnEnter();
  const Tween opening = popIn(object().at("Panel"));
  for (const char* path : {kWatchButton, kBuyButton}) {
    const Ref<Object> button = object().at(path);
    // Both buttons stay at zero size until the panel has popped in, then grow.
    button->scale(0);
    opening.then([button] { tween::scale(button, 1, 0.3f).ease(Ease::InOutBounce); });
  }
}

void ContinuePanel::OnPause() { acceptInput(false); }

void ContinuePanel::OnExit() {
  // Without this a delayed shop could still open after the panel has left.
  shopPush_.stop();
  GetCanvasGroup()->interactable = false;
  fadeOut(kResultFadeSeconds, [this] { discard(UIPanelType::ContinuePanel); });
}

void ContinuePanel::PanelButtonSetting() {
  const auto bind = [this](const char* path, void (ContinuePanel::*action)()) {
    ButtonExtension::CheckButtongAttribute(object().at(path));
    ButtonExtension::SettingButton(object().at(path), [this, action] {
      if (!decided_) (this->*action)();
    });
  };
  bind("Panel/CloseBtn", &ContinuePanel::ButtonCloseLogic);
  bind(kWatchButton, &ContinuePanel::watch);
  bind(kBuyButton, &ContinuePanel::buy);
}

void ContinuePanel::LoadingAreaSetting() {
  const Ref<AutoShowLoading> overlay = object().at<AutoShowLoading>("Panel/LoadingArea");
  overlay->Statue_Show.connect(*this, [this] { object().at(kWatchButton)->active(false); });
  overlay->Statue_Hide.connect(*this, [this] { object().at(kWatchButton)->active(true); });
  // Asked for only after both handlers are connected, so that a signal it raises is not missed.
  overlay->CheckVideoButtonStatue();
}

void ContinuePanel::ButtonCloseLogic() {
  // Checked here as well as in the button binding, because this method is public and can be called
  // without a press.
  if (std::exchange(decided_, true)) return;
  logWarning("ButtonCloseLogic");
  UIManager::Instance().PopPanel(false);
  UIManager::Instance().PushPanel(UIPanelType::GameFaildPanel);
}

void ContinuePanel::watch() {
  // A shop that opened behind the video would be on top when the moves are granted.
  shopPush_.stop();
  TalvernTools::AdmobManager::GetInstance()->ShowRewardedAd(whileAlive([this](bool earned) {
    // The video ends later than the press, so the choice may have been made meanwhile; an unearned
    // reward leaves the panel open for another try.
    if (!earned || decided_) return;
    grantFrom("Panel/btn_watch/Image");
    MUmengManage::Instance().Umeng_Admobs("video_continuePanel");
  }));
}

void ContinuePanel::buy() {
  if (ButtonLimit::GetButtonIsLimit(kBuyLock)) return;
  ButtonLimit::SetButtonLimit(kBuyLock, kBuyLockSeconds);
  // A new press replaces a shop still waiting to open, so two are not pushed.
  shopPush_.stop();
  if (InitScript::Instance->SpendGems(kPrice)) {
    grantFrom("Panel/btn_buyBubble/Image (1)");
  } else {
    shopPush_ = after(kShopDelay, [] { UIManager::Instance().PushPanel(UIPanelType::ShopPanel); });
  }
}

void ContinuePanel::grantFrom(std::string_view iconPath) {
  // Set before the flight starts, so that closing or paying again is impossible while the moves
  // are on their way.
  decided_ = true;
  startRoutine(PlayAddFiveStepEffect(object().at(iconPath)->position()));
}

Routine ContinuePanel::PlayAddFiveStepEffect(Vec2 start) {
  co_await flyFiveMoves(object().at("Panel/Vfx_AddFive_UI"), start, movesCounterPosition() + kLandingOffset);
  // RewardLogic() pops the top panel, which would be the wrong one if another had opened during
  // the flight.
  co_await UIManager::Instance().untilOnTop(UIPanelType::ContinuePanel);
  RewardLogic();
}

void ContinuePanel::RewardLogic() {
  UIManager::Instance().PopPanel(false);
  mainscript::Instance->checkBGM();
  MGameSwitch::GetGameLogicActiveStatue(true);
  resumeLevelWith(kExtraMoves);
}
