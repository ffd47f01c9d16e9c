/*
 * Checks how the game's command line and its data folder are settled. parse() runs a list of words
 * through addGameOptions and parseOptions and returns the outcome with the filled options. The
 * folder tests steer DataFolder through environment variables, which Environment puts back at the
 * end of its scope, so no setting leaks into a later test.
 */
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/data_folder.h"
#include "app/options.h"
#include "drive/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

struct Parsed {
  bool goesOn;
  int status;
  Options options;
};

Parsed parse(std::vector<std::string> words) {
  // argv points into these strings, so the program name goes in before any pointer is taken; a
  // later insert would move the strings and leave the pointers dangling.
  words.insert(words.begin(), "popcomb");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  CLI::App parser{"Popcomb"};
  // The status starts at -1, so a case that goes on also proves that parseOptions left the status
  // alone.
  Parsed parsed{false, -1, {}};
  addGameOptions(parser, parsed.options);
  parsed.goesOn = parseOptions(parser, int(argv.size()), argv.data(), parsed.status);
  return parsed;
}

TEST(Options, TakeTheScreenAndTheServerOnlyWithinTheirBounds) {
  // Several cases sit just past a bound: 720x1600 is accepted but one row more is not, and 65536
  // is one above the highest port number.
  const struct {
    std::vector<std::string> words;
    bool goesOn;
    int status;  // -1 while it goes on
  } cases[] = {
      {{}, true, -1},
      {{"--size", "720x1600", "--server", "localhost:8080", "--offline"}, true, -1},
      {{"--size", "720x1279"}, false, 2},
      {{"--size", "720x1601"}, false, 2},
      {{"--size", "800x1280"}, false, 2},
      {{"--size", "720"}, false, 2},
      {{"--server", "localhost"}, false, 2},
      {{"--server", ":80"}, false, 2},
      {{"--server", "host:65536"}, false, 2},
      {{"--whatever"}, false, 2},
      {{"--help"}, false, 0},
      {{"--version"}, false, 0},
  };
  for (const auto& each : cases) {
    const std::string said = fmt::format("{}", fmt::join(each.words, " "));
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const Parsed parsed = parse(each.words);
    testing::internal::GetCapturedStdout();
    const std::string complaint = testing::internal::GetCapturedStderr();
    EXPECT_EQ(parsed.goesOn, each.goesOn) << said;
    EXPECT_EQ(parsed.status, each.status) << said;
    // Holds both ways: a refusal must point to --help, and a run that goes on or ends with status
    // 0 must not.
    EXPECT_EQ(complaint.ends_with("(see --help)\n"), each.status == 2) << said << ": " << complaint;
  }

  const Parsed chosen = parse({"--size", "720x1600", "--server", "localhost:8080", "--data-dir", "/tmp/x"});
  EXPECT_EQ(chosen.options.size, engine::Vec2(720, 1600));
  EXPECT_EQ(chosen.options.server, "localhost:8080");
  EXPECT_EQ(chosen.options.dataDir, "/tmp/x");
}

// Sets an environment variable for the length of a test.
class Environment {
 public:
  Environment(const char* name, const char* value) : name_(name) {
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    if (const char* before = std::getenv(name)) before_ = before;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  Environment(const Environment&) = delete;
  // A variable that was not set before is removed again, not left empty.
  ~Environment() { before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> before_;
};

TEST(DataFolders, TheUsersOwnFollowsTheDesktopsRulesAndIsHeldByOneGameAtATime) {
  const TemporaryFolder root;
  {
    const Environment data("XDG_DATA_HOME", (root / "data").c_str());
    const DataFolder folder({});
    EXPECT_EQ(folder.path(), root / "data/popcomb");
    EXPECT_EQ(
        fs::status(folder.path()).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    // folder is still alive here, and its hold on the directory is what makes the second one
    // throw.
    EXPECT_THROW(DataFolder again({}), std::runtime_error) << "a second game on the same folder";
  }
  {
    const Environment data("XDG_DATA_HOME", "relative/is/ignored");
    const Environment home("HOME", root.path().c_str());
    EXPECT_EQ(DataFolder({}).path(), root / ".local/share/popcomb");
  }
  // With neither variable usable there is no place to derive a folder from, yet a path given
  // outright still works and is taken as it is, without "popcomb" appended.
  const Environment data("XDG_DATA_HOME", nullptr);
  const Environment home("HOME", "");
  EXPECT_THROW(DataFolder({}), std::runtime_error);
  EXPECT_EQ(DataFolder(root / "given").path(), root / "given");
}

}  // namespace
