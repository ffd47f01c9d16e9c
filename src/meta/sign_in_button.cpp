/*
 * Asks the server for the sign-in record and, when a claim is due, plays the button's hint and
 * opens the panel after a short wait. The reminder starts the check once the button exists. The
 * reply sets a single timer, pendingOpen_, which retries until the screen is free, gives up, or is
 * stopped by a tap.
 */
#include "meta/sign_in_button.h"

#include "meta/panel_tools.h"
#include "meta/sign_in_service.h"
#include "meta/stored_time.h"
#include "progress/game_data.h"
#include "shell/player_openings.h"
#include "shell/ui_manager.h"

namespace {

constexpr float kOpenDelay = 0.5f;

}  // namespace

void AutoCheckDaily::onCreate() {
  Instance = this;
  onClick(object(), [this] { openPanel(); });
}

void AutoCheckDaily::onRemove() { logError("{}", object().name()); }

void AutoCheckDaily::GetServerDailyData() {
  signIn::GetServerDailyData(
      signIn::KeepReply::No, whileAlive([this](const DataResult& record) { PnaelBaseDataSetting(record); }));
}

void AutoCheckDaily::PnaelBaseDataSetting(const DataResult& record) {
  const bool CanCheck = isNewSignInDay(record);
  if (!CanCheck) {
    // now_time is present here, since isNewSignInDay returns true when either time is missing.
    const int RemainTime = secondsToNextSignInDay(*record.now_time);
    logInfo("剩余时间：{}s", RemainTime);
    logInfo("剩余时间：{}:{}", RemainTime / kSecondsPerHour, clockText(RemainTime % kSecondsPerHour));
    // With no days counted the hint goes on, in step with judgeSignIn, which then calls a claim
    // due on the same day too.
    if (signIn::GetCheckedNumber() > 0) return;
  }
  playClip(object(), "TipAni");
  // A second reply replaces the timer of the first, so that only one can open the panel.
  pendingOpen_.stop();
  pendingOpen_ = after(kOpenDelay, [this] { AutoOpenDailyPanel(); });
}

void AutoCheckDaily::AutoOpenDailyPanel() {
  if (MGameDataInfo::GetStarForLevel(1) <= 0 || scenes::activeName() != "map") return;
  const bool loading = UIManager::Instance().isOpen(UIPanelType::loadingPanel);
  if (loading && loadingPanel::NextLoadType == loadingPanel::LoadpanelType::game) return;
  // The loading panel leaves by popping whatever is on top, and what the player has open comes first.
  if (loading || playerHasSomethingOpen()) {
    pendingOpen_ = after(kTickSeconds, [this] { AutoOpenDailyPanel(); });
    return;
  }
  openPanel();
}

void AutoCheckDaily::openPanel() {
  // A tap may come before the timer fires, which would otherwise push the panel again.
  pendingOpen_.stop();
  UIManager::Instance().PushPanel(UIPanelType::DailyCheckPanel);
  stopTip();
}

void AutoCheckDaily::stopTip() { playClip(object(), "Rest"); }

Routine SignInReminder::remind() {
  // On the first visit the menu has yet to be made.
  while (!AutoCheckDaily::Instance) co_await nextFrame();
  AutoCheckDaily::Instance->GetServerDailyData();
}
