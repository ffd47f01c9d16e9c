/*
 * On each frame, either follows an unlimited-lives period or runs the refill countdown, whose
 * numbers live in InitScript and are shared with the rest of the game. While startTimer is off,
 * the next frame with lives missing first credits the time since DateOfExit, and then the
 * countdown goes on. Enabling the component, returning to the app and an unlimited period switch
 * it off, so the next absence is credited as well. A separate component charges a life at scene
 * start if the marker of a running level is still set.
 */
#include "progress/life_timer.h"

#include "engine/ui/text.h"
#include "meta/daily_data.h"
#include "progress/game_data.h"
#include "progress/life_refill.h"
#include "progress/player_store.h"
#include "shell/main_menu_panel.h"

namespace {

bool unlimitedPeriodRuns() { return mGameDate::DailyData::IsLimitTime(BubbleRewardType::LimitEnergy); }

double unlimitedSecondsLeft() {
  const std::string key = "LimitTime_" + enumName(BubbleRewardType::LimitEnergy);
  const DateTime now = DateTime::now();
  const DateTime start = DateTime::parse(prefs::getString(key)).value_or(now);
  // The integer division keeps whole minutes: a stored 3630 gives 60 minutes, so 3600 seconds less
  // the time already passed.
  const int minutes = prefs::getInt(key + "_Time") / 60;
  return minutes * 60.0 - now.secondsSince(start);
}

// A missing or unreadable time of leaving means no absence.
double secondsAway() {
  const DateTime now = DateTime::now();
  const std::optional<DateTime> exit = DateTime::parse(InitScript::DateOfExit);
  // Gives later calls a readable time to measure from.
  if (!exit) InitScript::DateOfExit = now.text();
  return now.secondsSince(exit.value_or(now));
}

bool livesMissing() { return InitScript::Lifes < InitScript::CapOfLife; }

}  // namespace

void LIFESAddCounter::onCreate() {
  text = object().get<Text>();
  unLitmitedText = object().parent()->at<Text>("txt_unlimited");
}

void LIFESAddCounter::onDisable() { InitScript::DateOfExit = DateTime::now().text(); }

void LIFESAddCounter::onAppPause(bool paused) {
  if (paused) {
    InitScript::DateOfExit = DateTime::now().text();
  } else {
    // Makes the next frame credit the time spent in the background.
    startTimer = false;
  }
}

void LIFESAddCounter::checkisUnLimited() {
  isUnLimitedLife = unlimitedPeriodRuns();
  if (!MainMenuPanel::instance) return;

  const Ref<Object> area = MainMenuPanel::instance->object().at("panel/LifeArea");
  area->at("heart/Text")->active(!isUnLimitedLife);
  area->at("heart/unlimited")->active(isUnLimitedLife);
  area->at("area/txt_unlimited")->active(isUnLimitedLife);
  area->at<Text>("heart/Text")->text = fmt::format("{}/{}", InitScript::Lifes, InitScript::CapOfLife);
  if (text) text->text.clear();
}

void LIFESAddCounter::onFrame() {
  if (!InitScript::Instance) return;
  if (isUnLimitedLife) followUnlimitedPeriod();
  // Asked again because followUnlimitedPeriod may just have ended the period and cleared the flag.
  // The same frame then goes on with the normal display.
  if (isUnLimitedLife) return;

  if (!startTimer && livesMissing()) startTimer = CheckPassedTime();
  if (startTimer) TimeCount(kTickSeconds);
  text->enabled(true);
  text->text = livesMissing() ? minutesAndSeconds(InitScript::RestLifeTimer) : "FULL";
}

void LIFESAddCounter::followUnlimitedPeriod() {
  startTimer = false;
  if (unlimitedPeriodRuns()) {
    unLitmitedText->text = minutesAndSeconds(unlimitedSecondsLeft());
    return;
  }
  checkisUnLimited();
  InitScript::Instance->RestoreLifes();
  InitScript::RestLifeTimer = 0;
}

// Credits the time since the player left. True when the countdown must go on.
bool LIFESAddCounter::CheckPassedTime() {
  const double away = secondsAway();
  // With two lives missing at 300 seconds each, more than 600 seconds away fills them all,
  // whatever was left on the timer.
  if (away > float(InitScript::CapOfLife - InitScript::Lifes) * TotalTimeForRestLife) {
    InitScript::Instance->RestoreLifes();
    InitScript::RestLifeTimer = 0;
    return false;
  }
  const LifeClock clock =
      afterAbsence({InitScript::Lifes, InitScript::RestLifeTimer}, away, TotalTimeForRestLife, InitScript::CapOfLife);
  InitScript::RestLifeTimer = clock.timer;
  // AddLife expects the gain, not the new total.
  if (clock.lives > InitScript::Lifes) InitScript::Instance->AddLife(clock.lives - InitScript::Lifes);
  return true;
}

void LIFESAddCounter::TimeCount(float tick) {
  // Covers a timer that was never started or was set to zero by a full refill.
  if (InitScript::RestLifeTimer <= 0) ResetTimer();
  InitScript::RestLifeTimer -= tick;
  if (InitScript::RestLifeTimer > kLifeDueAt || !livesMissing()) return;
  InitScript::Instance->AddLife(1);
  ResetTimer();
}

void LIFESAddCounter::ResetTimer() const { InitScript::RestLifeTimer = TotalTimeForRestLife; }

void CheckGameExit::onStart() {
  if (MGameDataInfo::ShamSpendLife() <= 0 || InitScript::Lifes <= 0) return;
  logWarning("The last level was left unfinished, which costs a life");
  InitScript::Instance->AddLife(-1);
  // Cleared so that the next scene does not charge another life for the same level.
  MGameDataInfo::ShamSpendLife(0);
}
