/*
 * Runs a child process with the write end of a pipe as its file 3 and collects what it sends. The
 * parent reads until the pipe closes, noting when the first full line arrived, and only then reaps
 * the child for its exit status and memory use. A child that fails or sends nothing ends in an
 * exception.
 */
#include "child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "parts.h"
#include "timing.h"

extern char** environ;

namespace bench {
namespace {

constexpr double kKilobytesPerMegabyte = 1024;

pid_t start(const std::string& program, const std::vector<std::string>& arguments, int figuresFile) {
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // These pointers lead into words, which must not change or go away before posix_spawn has
  // returned.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The pipe ends are close-on-exec, but a duplicate made this way is not, so the child keeps the
  // pipe as file 3.
  posix_spawn_file_actions_adddup2(&actions, figuresFile, kFiguresFile);
  pid_t child = 0;
  const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failure != 0) throw std::runtime_error("cannot start " + program);
  return child;
}

}  // namespace

ChildRun runChild(const std::string& program, const std::vector<std::string>& arguments) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  const Clock::time_point started = Clock::now();
  const pid_t child = start(program, arguments, pipeEnds[1]);
  // While the parent held its own write end open, the read loop below would never see the end of
  // the pipe.
  close(pipeEnds[1]);

  ChildRun run;
  std::string received;
  char buffer[4096];
  for (ssize_t count; (count = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
    received.append(buffer, std::size_t(count));
    // Zero stands for "no line yet", so only the first newline sets the time. Reading goes on to
    // the end, so a child that sends more is not blocked by a full pipe.
    if (run.secondsToFigures == 0 && received.find('\n') != std::string::npos)
      run.secondsToFigures = millisecondsSince(started) / 1000;
  }
  close(pipeEnds[0]);

  int status = 0;
  rusage usage{};
  // wait4 reports the usage of this one child; Linux gives ru_maxrss in kilobytes, so 204800
  // becomes 200 MB.
  wait4(child, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || received.empty())
    throw std::runtime_error(fmt::format("{} {} failed", program, fmt::join(arguments, " ")));
  // Later lines are dropped. Without a newline, find returns npos and the whole text is parsed.
  run.figures = nlohmann::json::parse(received.substr(0, received.find('\n')));
  run.peakMegabytes = double(usage.ru_maxrss) / kKilobytesPerMegabyte;
  return run;
}

}  // namespace bench
