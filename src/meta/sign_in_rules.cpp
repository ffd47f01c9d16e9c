/*
 * Decides from the server's two times and the streak count whether a sign-in is due, too early or
 * has broken the streak. The button uses the simpler isNewSignInDay, while the panel uses
 * judgeSignIn, which also weighs the count. Both share the rule that a day begins at 02:00 local
 * time.
 */
#include "meta/sign_in_rules.h"

#include "board/game_constants.h"
#include "meta/stored_time.h"
#include "shell/switches.h"

namespace {

constexpr int kDayBeginsAtHour = 2;

SignInVerdict dueIf(bool due) { return due ? SignInVerdict::Due : SignInVerdict::NotDue; }

// After a claim on Monday at 15:00, Tuesday 01:30 is still the old day and 02:00 the new one. A
// claim on Tuesday at 01:00 belongs to Monday's sign-in day, so Tuesday 02:00 counts as new
// although the date is the same.
bool dayHasBegunSince(DateTime claim, DateTime now) {
  return now.local().hour >= kDayBeginsAtHour &&
         (claim.dayStamp() < now.dayStamp() || claim.local().hour < kDayBeginsAtHour);
}

// Lets a developer see a claim and a broken streak within minutes.
SignInVerdict developmentVerdict(std::int64_t gap, int claimedDays) {
  if (gap % kSecondsPerMinute >= 2 && claimedDays > 0) return SignInVerdict::StreakBroken;
  return dueIf(gap >= 2 * kSecondsPerMinute);
}

}  // namespace

bool isNewSignInDay(const DataResult& record) {
  if (!record.last_time || !record.now_time) return true;
  return record.now_time->secondsSince(*record.last_time) >= kSecondsPerDay ||
         dayHasBegunSince(*record.last_time, *record.now_time);
}

SignInVerdict judgeSignIn(const DataResult& record, int claimedDays, bool continuing) {
  if (!record.last_time) return SignInVerdict::Due;
  // Without the server's present time the gap is unknown, so nothing is claimed, although
  // isNewSignInDay answers true here.
  if (!record.now_time) return SignInVerdict::NotDue;

  const auto gap = static_cast<std::int64_t>(record.now_time->secondsSince(*record.last_time));
  logInfo("{}<<{}:{}>>>", gap, record.now_time->text(), record.last_time->text());
  if (mDevelopmentContranl::Instance().GetDevelopmentStatue()) return developmentVerdict(gap, claimedDays);
  if (GameConfiguration::Version_Debug) return dueIf(gap % kSecondsPerDay >= 2);

  logInfo("{}&&{}", gap / kSecondsPerDay, claimedDays);
  // This comes before the gap test, as a streak of no days cannot break.
  if (continuing || claimedDays <= 0) return SignInVerdict::Due;
  if (gap >= kSecondsPerDay) return SignInVerdict::StreakBroken;
  return dueIf(dayHasBegunSince(*record.last_time, *record.now_time));
}

// At 01:00 an hour is left. At 15:00 the difference is -13 hours, and adding a day gives 11. At
// exactly 02:00 the answer is a full day, not zero.
int secondsToNextSignInDay(DateTime now) {
  const int left = kDayBeginsAtHour * kSecondsPerHour - secondsIntoDay(now);
  return left > 0 ? left : left + kSecondsPerDay;
}

// Rewards 8 to 13 lead to week 2, while 14 ends it and leads back to week 1.
int signInWeek(int lastReward) { return lastReward > kDaysPerWeek && lastReward != 2 * kDaysPerWeek ? 2 : 1; }
