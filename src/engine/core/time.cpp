#include "engine/core/time.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/steps.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

std::atomic<std::int64_t> ticks = 0;
std::atomic<bool> followsGameTime = false;
std::atomic<std::int64_t> offsetMillis = 0;

std::int64_t sourceMillis() {
  using namespace std::chrono;
  if (followsGameTime) return ticks * 1000 / kTicksPerSecond;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

void steps::advanceClock() { ++ticks; }

std::int64_t tickCount() { return ticks.load(std::memory_order_relaxed); }
float gameTime() { return float(double(tickCount()) / kTicksPerSecond); }

DateTime DateTime::now() { return fromUnixMillis(sourceMillis() + offsetMillis); }

DateTime DateTime::fromUnixMillis(std::int64_t millis) {
  // Years 1 to 9999, so that no outside number can overflow a difference or the calendar.
  constexpr std::int64_t kEarliest = -62'135'000'000'000;
  constexpr std::int64_t kLatest = 253'402'000'000'000;
  DateTime moment;
  moment.millis_ = std::clamp(millis, kEarliest, kLatest);
  return moment;
}

DateTime DateTime::fromLocal(const Calendar& local) {
  std::tm fields{.tm_sec = local.second,
      .tm_min = local.minute,
      .tm_hour = local.hour,
      .tm_mday = local.day,
      .tm_mon = local.month - 1,
      .tm_year = local.year - 1900,
      .tm_isdst = -1};
  return fromUnixMillis(std::int64_t{std::mktime(&fields)} * 1000);
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00T00:00:00";
  const auto fits = [](char c, char shape) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; };
  if (!std::ranges::equal(text, kShape, fits)) return std::nullopt;

  const auto number = [text](std::size_t from, std::size_t length) { return *parseInt(text.substr(from, length)); };
  const Calendar local{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
  const std::chrono::year_month_day date = std::chrono::year(local.year) / local.month / local.day;
  if (!date.ok() || local.hour > 23 || local.minute > 59 || local.second > 59) return std::nullopt;
  return fromLocal(local);
}

Calendar DateTime::local() const {
  const std::time_t whole = millis_ / 1000;
  std::tm fields{};
  localtime_r(&whole, &fields);
  return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

std::string DateTime::text() const {
  const Calendar c = local();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", c.year, c.month, c.day, c.hour, c.minute, c.second);
}

std::string DateTime::dayStamp() const {
  const Calendar c = local();
  return fmt::format("{:04}{:02}{:02}", c.year, c.month, c.day);
}

DateTime DateTime::plusSeconds(double seconds) const { return fromUnixMillis(millis_ + std::llround(seconds * 1000)); }

namespace wallClock {

void set(DateTime moment) {
  followsGameTime = true;
  offsetMillis = moment.unixMillis() - sourceMillis();
}

void shift(double seconds) { offsetMillis += std::llround(seconds * 1000); }

void setTimeZone(const std::string& name) {
  setenv("TZ", name.c_str(), 1);
  tzset();
}

}  // namespace wallClock
}  // namespace engine
