/*
 * Decides when the rating prompt may appear, remembers when it last did, and resumes what was
 * waiting behind it. The conditions are read from preferences, and OnEnter stores the new opening
 * there. A caller hands its next step to NextLogic before pushing the prompt; OnExit runs that
 * step after the fade, provided the same panel is on top again.
 */
#include "services/auto_rate_panel.h"

#include "engine/ui/image.h"
#include "services/quit_dialog.h"
#include "shell/button_extension.h"
#include "shell/ui_manager.h"

namespace {

constexpr const char* kPlayCountKey = "GamePlayNumber";
constexpr const char* kLastOpeningKey = "LastOpenAutoRatePanelTime";
constexpr const char* kShownTodayKey = "TodayHadSho_AutoRatePanel";
constexpr int kLevelsBeforePrompt = 5;
constexpr int kDaysBetweenPrompts = 3;

std::optional<Calendar> lastOpening() {
  const std::optional<DateTime> time = DateTime::parse(AutoRatePanel::LastOpenAutoRatePanelTime());
  return time ? std::optional(time->local()) : std::nullopt;
}

}  // namespace

bool AutoRatePanel::IsCouldOpenAutoRatePanel() {
  // All four conditions must hold: not rated yet, at least 5 levels counted, not shown today, and
  // enough days passed. The third also resets the stored flag when the day has changed.
  return !mRatePanel::GamePingJia() && GamePlayNumber() >= kLevelsBeforePrompt && !TodayHadShow_AutoRatePanel() &&
         CheckTimeDistance();
}

// Any change of month is enough, even from the 31st to the 1st.
bool AutoRatePanel::CheckTimeDistance() {
  const std::optional<Calendar> last = lastOpening();
  const Calendar now = DateTime::now().local();
  // Within one month the days are subtracted: after an opening on the 10th, the 12th is too early
  // (2 days) and the 13th is enough (3). With no readable earlier time the prompt is allowed.
  return !last || last->year < now.year || last->month < now.month || now.day - last->day >= kDaysBetweenPrompts;
}

int AutoRatePanel::GamePlayNumber() { return prefs::getInt(kPlayCountKey); }

void AutoRatePanel::GamePlayNumber(int count) { prefs::setInt(kPlayCountKey, count); }

std::string AutoRatePanel::LastOpenAutoRatePanelTime() { return prefs::getString(kLastOpeningKey); }

void AutoRatePanel::LastOpenAutoRatePanelTime(const std::string& time) { prefs::setString(kLastOpeningKey, time); }

bool AutoRatePanel::TodayHadShow_AutoRatePanel() {
  const std::optional<Calendar> last = lastOpening();
  const Calendar now = DateTime::now().local();
  // An opening on the 10th read on the 11th fails the day comparison, so the flag is cleared.
  const bool sameDay = last && last->year >= now.year && last->month >= now.month && last->day >= now.day;
  if (!sameDay) TodayHadShow_AutoRatePanel(false);
  return prefs::getString(kShownTodayKey) == "true";
}

void AutoRatePanel::TodayHadShow_AutoRatePanel(bool shown) {
  prefs::setString(kShownTodayKey, shown ? "true" : "false");
}

void AutoRatePanel::SaveLastOpenAutoRatePanelTIme() {
  // The time has to be stored along with the flag, because a reader that finds no opening for
  // today clears the flag again.
  LastOpenAutoRatePanelTime(DateTime::now().text());
  TodayHadShow_AutoRatePanel(true);
}

void AutoRatePanel::NextLogic(Action action) {
  nextLogic = std::move(action);
  // The owner is whichever panel is on top right now, so this must be called before the prompt is
  // pushed; afterwards the prompt itself would become the owner.
  nextLogicOwner = UIManager::Instance().topPanel();
}

void AutoRatePanel::runNextLogic() {
  if (!nextLogic || !nextLogicOwner || nextLogicOwner != UIManager::Instance().topPanel()) return;
  // The action is taken out before it runs, so it runs once and may itself call NextLogic.
  std::exchange(nextLogic, {})();
}

void AutoRatePanel::onStart() {
  ButtonSetting();
  SettingBGPanelColor(object().get<Image>());
}

void AutoRatePanel::ButtonSetting() {
  for (const char* path : {"BG", "BG/Notnow"}) {
    ButtonExtension::SettingButton(object().at(path), [this] { CancelPanel(); });
  }
}

void AutoRatePanel::OnEnter() {
  RatingPanel::OnEnter();
  SaveLastOpenAutoRatePanelTIme();
}

void AutoRatePanel::OnExit() {
  UIManager::Instance().DestroyPanel(UIPanelType::AutoRatePanel);
  // The waiting step is passed to the fade, after the prompt has been taken off the manager, so
  // that the owner can be the top panel again.
  fadeAway(runNextLogic);
}

void AutoRatePanel::EndDrag() {
  // A prompt that is already closing ignores further input, here and in PointerDown.
  if (closing()) return;
  takeDraggedRating();
  // Marks the game as rated, after which IsCouldOpenAutoRatePanel refuses every further prompt.
  mRatePanel::GamePingJia(true);
}

// A tap only uses up this opening: the prompt may come again.
void AutoRatePanel::PointerDown() {
  if (closing()) return;
  takeTappedRating();
  CancelPanel();
}
