#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Every frame and every physics step lasts exactly one tick.
inline constexpr int kTicksPerSecond = 60;
inline constexpr float kTickSeconds = 1.0f / kTicksPerSecond;

// Game time since the start of the run.
std::int64_t tickCount();
float gameTime();

// A moment as the local time zone reads it.
struct Calendar {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // out-of-range fields carry over, so day + 1 is always tomorrow
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// A moment on the wall clock.
class DateTime {
 public:
  DateTime() = default;

  static DateTime now();  // safe from any thread
  static DateTime fromUnixMillis(std::int64_t millis);
  static DateTime fromLocal(const Calendar& local);
  // Reads what text() wrote; anything else gives nothing.
  static std::optional<DateTime> parse(std::string_view text);

  std::int64_t unixMillis() const { return millis_; }
  Calendar local() const;
  std::string text() const;      // "2026-03-10T12:00:00", local time: the one stored form
  std::string dayStamp() const;  // "20260310"

  DateTime plusSeconds(double seconds) const;
  double secondsSince(DateTime earlier) const { return double(millis_ - earlier.millis_) / 1000; }
  auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t millis_ = 0;
};

namespace wallClock {

// From here on the wall clock runs with game time, starting at that moment.
void set(DateTime moment);
void shift(double seconds);
void setTimeZone(const std::string& name);

}  // namespace wallClock
}  // namespace engine
