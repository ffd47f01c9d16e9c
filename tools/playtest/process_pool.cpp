/*
 * Forks a child for each job and hands its result back through an anonymous file in memory. The
 * parent reads that file only after the child has ended.
 */
#include "playtest/process_pool.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <thread>

namespace {

// Real time, not game time. A forked child doesn't inherit a pending alarm, so nested jobs each
// set their own while the outer one keeps running.
constexpr unsigned kSecondsBeforeAHang = 1200;

struct Running {
  int job;
  int resultFile;
};

[[noreturn]] void runChild(const std::function<std::string(int)>& run, const Running& running) {
  alarm(kSecondsBeforeAHang);
  const std::string result = run(running.job);
  // Exiting here keeps the child out of the parent's loop. A short write counts as failure.
  std::exit(write(running.resultFile, result.data(), result.size()) == ssize_t(result.size()) ? 0 : 1);
}

std::string takeContents(int file) {
  std::string contents(std::size_t(lseek(file, 0, SEEK_END)), '\0');
  // Reads from offset 0 explicitly, because the child's write moved the offset both processes
  // share.
  contents.resize(std::size_t(std::max(pread(file, contents.data(), contents.size(), 0), ssize_t{0})));
  close(file);
  return contents;
}

}  // namespace

int allCores() { return int(std::max(std::thread::hardware_concurrency(), 1u)); }

void runInProcesses(int jobCount, int parallel, const std::function<std::string(int)>& run,
    const std::function<void(int, const std::optional<std::string>&)>& report) {
  const std::size_t most = std::size_t(std::max(parallel, 1));
  std::map<pid_t, Running> children;
  for (int next = 0; next < jobCount || !children.empty();) {
    if (next < jobCount && children.size() < most) {
      const Running running{next++, memfd_create("result", 0)};
      // Otherwise text still buffered would be printed by both processes.
      std::fflush(nullptr);
      const pid_t child = fork();
      if (child < 0) throw std::runtime_error("cannot start a process");
      if (child == 0) runChild(run, running);
      children[child] = running;
      continue;
    }
    int status = 0;
    const auto finished = children.extract(wait(&status));
    // The process that ended was not one of these children.
    if (!finished) continue;
    const std::string result = takeContents(finished.mapped().resultFile);
    report(finished.mapped().job, status == 0 ? std::optional(result) : std::nullopt);
  }
}

std::optional<std::string> runInProcess(const std::function<std::string()>& run) {
  std::optional<std::string> outcome;
  runInProcesses(
      1, 1, [&](int) { return run(); }, [&](int, const std::optional<std::string>& result) { outcome = result; });
  return outcome;
}
