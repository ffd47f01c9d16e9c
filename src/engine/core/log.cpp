/*
 * Writes log lines to a file and optionally the terminal, and keeps the latest ones in memory.
 * Lines logged before openLog has set up any sinks are still kept in memory.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <deque>
#include <mutex>

namespace engine {
namespace {

constexpr std::size_t kFileBytes = 1 << 20;
constexpr std::size_t kOlderFiles = 2;
constexpr std::size_t kRecentLines = 500;

// The mutex guards both the logger and the recent lines. The sinks are the single-threaded kind
// and do no locking of their own.
struct Log {
  std::mutex mutex;
  spdlog::logger logger{"game"};
  std::deque<std::string> recent;
};

Log& theLog() {
  // Built on first use, so logging also works during the construction of other static objects.
  static Log log;
  return log;
}

}  // namespace

void logLine(LogLevel level, std::string_view line) {
  // Indexed by LogLevel, so the order must match that enum.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  Log& log = theLog();
  const std::scoped_lock lock(log.mutex);
  log.logger.log(kLevels[int(level)], spdlog::string_view_t(line.data(), line.size()));
  log.recent.emplace_back(line);
  if (log.recent.size() > kRecentLines) log.recent.pop_front();
}

void openLog(const std::filesystem::path& file, bool alsoToTerminal) {
  Log& log = theLog();
  const std::scoped_lock lock(log.mutex);
  auto& sinks = log.logger.sinks();
  // Opening again replaces the earlier sinks.
  sinks.clear();
  if (alsoToTerminal) sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_st>());
  try {
    sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kFileBytes, kOlderFiles));
  } catch (const spdlog::spdlog_ex&) {
    // A disk too full for a log is no reason not to play.
  }
  log.logger.set_pattern("%Y-%m-%d %T.%e %L %v");
  log.logger.flush_on(spdlog::level::err);
  // An empty handler keeps spdlog from printing its own write errors to the terminal.
  log.logger.set_error_handler([](const std::string&) {});
}

std::vector<std::string> recentLogLines() {
  Log& log = theLog();
  const std::scoped_lock lock(log.mutex);
  return {log.recent.begin(), log.recent.end()};
}

}  // namespace engine
