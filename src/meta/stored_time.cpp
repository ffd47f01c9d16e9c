/*
 * Stores moments as text in the preferences and turns times and amounts into seconds or clock
 * labels.
 */
#include "meta/stored_time.h"

std::optional<DateTime> storedTime(std::string_view key) { return DateTime::parse(prefs::getString(key)); }

void storeNow(std::string_view key) { prefs::setString(key, DateTime::now().text()); }

std::optional<std::int64_t> secondsSinceStored(std::string_view key) {
  const std::optional<DateTime> then = storedTime(key);
  if (!then) return std::nullopt;
  return static_cast<std::int64_t>(DateTime::now().secondsSince(*then));
}

int secondsIntoDay(DateTime moment) {
  // Local time, so the count restarts at the player's own midnight.
  const Calendar local = moment.local();
  return local.hour * kSecondsPerHour + local.minute * kSecondsPerMinute + local.second;
}

std::string clockText(std::int64_t amount, char separator) {
  // The first part never wraps: 3725 gives "62:05".
  return fmt::format("{:02}{}{:02}", amount / 60, separator, amount % 60);
}
