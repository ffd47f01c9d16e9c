/*
 * Runs each kind of input through its reader many times with damaged examples, and counts what
 * goes wrong. An exception is caught, its input saved, and the run goes on; a crash or a hang ends
 * the process through a signal handler that saves the input first. For that, the globals current
 * and keptAs must hold the input and its file name before the reader is called. The exit status is
 * 0 only when no fault was found.
 */
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "drive/temporary_folder.h"
#include "fuzz/mutator.h"
#include "fuzz/targets.h"

namespace {

constexpr unsigned kSecondsForOneInput = 10;

// The input being read, kept where a dying process can still write it out.
std::string current;
// A plain array filled in advance, so that the handler has its file name without building a
// string.
char keptAs[256] = "";

void keep(const std::string& input, const std::string& file) { std::ofstream(file, std::ios::binary) << input; }

extern "C" void writeOutAndDie(int signal) {
  const int file = open(keptAs, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (file >= 0) {
    [[maybe_unused]] const ssize_t written = write(file, current.data(), current.size());
    close(file);
  }
  const std::string_view said[] = {"popcomb-fuzz: ", sigabbrev_np(signal), " while reading ", keptAs, "\n"};
  for (const std::string_view part : said)
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, part.data(), part.size());
  ::signal(signal, SIG_DFL);
  raise(signal);
}

void catchDeaths() {
  // SIGALRM is among them so that an input that hangs is written out just as one that crashes.
  for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGALRM}) ::signal(signal, writeOutAndDie);
}

// Mixes in the name so that each kind has a sequence of its own: leaving out others with --only
// does not change its inputs.
std::uint64_t seedFor(const std::string& name, std::uint64_t seed) {
  return std::hash<std::string>{}(name) ^ (seed * 0x9e3779b97f4a7c15ull);
}

// The number of inputs that threw.
int fuzz(const FuzzTarget& target, int runs, std::uint64_t seed) {
  Mutator mutator(seedFor(target.name, seed));
  int failures = 0;
  for (int run = 0; run < runs; ++run) {
    // The example and its damage come from the same dice, so an input depends on all runs before
    // it. To get run 500 again, use the same seed and let the earlier runs happen too.
    current = mutator.mutate(target.examples.at(std::size_t(mutator.below(int(target.examples.size())))));
    const std::string file = fmt::format("fuzz-{}-{}-{}.input", target.name, seed, run);
    std::snprintf(keptAs, sizeof keptAs, "%s", file.c_str());
    // Starts a fresh limit for this input; the alarm(0) below cancels it, also after an exception,
    // so that no time carries over.
    alarm(kSecondsForOneInput);
    try {
      target.read(current);
    } catch (const std::exception& error) {
      keep(current, file);
      fmt::print("{} run {}: {} (the input is in {})\n", target.name, run, error.what(), file);
      ++failures;
    }
    alarm(0);
  }
  // Looks once, after all inputs, for damage that no single read reported. A failure here adds one
  // to the count, which can therefore exceed the number of runs.
  try {
    target.check();
  } catch (const std::exception& error) {
    fmt::print("{}: {}\n", target.name, error.what());
    ++failures;
  }
  return failures;
}

}  // namespace

int main(int argc, char** argv) try {
  int runs = 1000;
  std::uint64_t seed = 1;
  std::vector<std::string> only;
  // Found from the program's own location, so the default works from whichever folder it is
  // started in.
  std::filesystem::path assets = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
  CLI::App parser(
      "Feeds damaged copies of good inputs to the code that reads what comes from outside the game. "
      "Whatever throws, crashes or hangs is a fault; its input is written to the current folder.",
      "popcomb-fuzz");
  parser.add_option("--runs", runs, "Inputs for each kind")->capture_default_str()->check(CLI::PositiveNumber);
  parser.add_option("--seed", seed, "The same seed damages the inputs in the same way")->capture_default_str();
  parser.add_option("--only", only, "Kinds of input: level, picture, gif, feed, reply, stored, server");
  parser.add_option("--assets", assets, "The built assets")->check(CLI::ExistingDirectory);
  CLI11_PARSE(parser, argc, argv);

  const TemporaryFolder scratch;
  catchDeaths();
  int failures = 0;
  for (const FuzzTarget& target : fuzzTargets(assets, scratch.path())) {
    if (!only.empty() && std::ranges::find(only, target.name) == only.end()) continue;
    const int found = fuzz(target, runs, seed);
    fmt::print("{}: {} inputs, {} faults\n", target.name, runs, found);
    // Death by a signal does not flush stdio, so this line could be lost if the next kind crashes.
    std::fflush(stdout);
    failures += found;
  }
  return failures == 0 ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "popcomb-fuzz: {}\n", error.what());
  return 1;
}
