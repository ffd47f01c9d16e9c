#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/prelude.h"

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

// Moments kept in the preferences. One that cannot be read counts as absent.
std::optional<DateTime> storedTime(std::string_view key);
void storeNow(std::string_view key);
// Whole seconds; negative when the clock has been set back.
std::optional<std::int64_t> secondsSinceStored(std::string_view key);

int secondsIntoDay(DateTime moment);

// An amount counted in sixties, such as 90 minutes or 90 seconds: "01:30".
std::string clockText(std::int64_t amount, char separator = ':');
