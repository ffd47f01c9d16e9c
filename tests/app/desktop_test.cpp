#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <thread>

#include "drive/driver.h"
#include "engine/input/input.h"
#include "engine/storage/files.h"
#include "support/engine_fixture.h"

// The real game in a real window: an X server of its own, the program as a player starts it, and clicks from outside.

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr glm::ivec2 kDesktop{1280, 1024};
constexpr glm::ivec2 kResized{900, 700};  // wider than the game, so that it is letterboxed at the sides
constexpr auto kServerStart = 10s;
constexpr auto kConsentWithin = 60s;
constexpr auto kQuitWithin = 20s;

// A program started with extra environment, its output going to a file; killed if it outlives the test.
class Child {
 public:
  Child(const std::vector<std::string>& command, const std::map<std::string, std::string>& environment,
      const fs::path& output) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
      const std::string_view entry(*variable);
      if (!environment.contains(std::string(entry.substr(0, entry.find('='))))) variables.emplace_back(entry);
    }
    for (const auto& [name, value] : environment) {
      if (!value.empty()) variables.push_back(name + "=" + value);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const std::vector<char*> argv = pointersTo(command);
    const std::vector<char*> envp = pointersTo(variables);
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  Child(const Child&) = delete;
  ~Child() {
    if (running()) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  bool started() const { return pid_ > 0; }
  bool running() const { return started() && !status_; }
  void signal(int number) const { kill(pid_, number); }

  // Its wait status, when it ended within that time.
  std::optional<int> waitForEnd(std::chrono::milliseconds within) {
    for (const auto until = std::chrono::steady_clock::now() + within; running();) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
      if (std::chrono::steady_clock::now() > until) break;
      if (running()) std::this_thread::sleep_for(20ms);
    }
    return status_;
  }

 private:
  static std::vector<char*> pointersTo(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
  }

  pid_t pid_ = -1;
  std::optional<int> status_;
};

// An X server on a display that nobody else uses. Empty when none could be started.
struct XServer {
  std::unique_ptr<Child> process;
  std::string display;
};

XServer startXServer(const fs::path& log) {
  int number[2];
  if (pipe(number) != 0) return {};
  fcntl(number[0], F_SETFD, FD_CLOEXEC);
  XServer server;
  server.process =
      std::make_unique<Child>(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(number[1]), "-nolisten",
                                  "tcp", "-screen", "0", fmt::format("{}x{}x24", kDesktop.x, kDesktop.y)},
          std::map<std::string, std::string>{}, log);
  close(number[1]);
  // It writes the display's number once it is ready for clients.
  std::string written;
  pollfd ready{number[0], POLLIN, 0};
  char buffer[16];
  for (ssize_t got = 1; got > 0 && poll(&ready, 1, int(std::chrono::milliseconds(kServerStart).count())) > 0;) {
    got = read(number[0], buffer, sizeof buffer);
    if (got > 0) written.append(buffer, std::size_t(got));
    if (written.ends_with('\n')) break;
  }
  close(number[0]);
  if (!server.process->started() || !written.ends_with('\n')) return {};
  server.display = fmt::format(":{}", trimmed(written));
  return server;
}

std::string xdotool(const std::string& display, const std::string& arguments) {
  const std::string command = fmt::format("DISPLAY={} timeout 30 xdotool {} 2>&1", display, arguments);
  std::string output;
  const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
  char buffer[256];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe.get())) output += buffer;
  return output;
}

std::map<std::string, int> geometryOf(const std::string& display, const std::string& window) {
  std::map<std::string, int> values;
  for (const std::string& line : split(xdotool(display, "getwindowgeometry --shell " + window), '\n')) {
    const std::size_t equals = line.find('=');
    if (equals != line.npos) values[line.substr(0, equals)] = parseInt(line.substr(equals + 1)).value_or(-1);
  }
  return values;
}

// Where a point of the game's screen lies in a window of that size, which shows the screen whole and centred.
glm::ivec2 inWindow(Vec2 screenPixel, glm::ivec2 window) {
  const float scale = std::min(float(window.x) / screen::size().x, float(window.y) / screen::size().y);
  const Vec2 margin = glm::round((Vec2(window) - screen::size() * scale) * 0.5f);
  return glm::round(Vec2(margin.x + screenPixel.x * scale, float(window.y) - margin.y - screenPixel.y * scale));
}

std::optional<std::string> storedConsent(const fs::path& preferences) {
  try {
    if (prefs::open(preferences)) return std::nullopt;
    std::optional<std::string> consent;
    if (prefs::has("ShowPolicyPanel")) consent = prefs::getString("ShowPolicyPanel");
    prefs::close();
    return consent;
  } catch (const std::runtime_error&) {
    return std::nullopt;  // busy for a moment
  }
}

TEST(Desktop, AClickInTheRealWindowAcceptsTheTermsAndTheGameQuitsCleanly) {
  const TemporaryFolder folder;
  const XServer x = startXServer(folder / "xvfb.log");
  if (x.display.empty()) {
    const std::string log = files::read(folder / "xvfb.log").value_or("");
    GTEST_SKIP() << "Xvfb could not start: " << (log.empty() ? "it cannot be run" : log);
  }

  // Where the game draws the button, found by running it headless first.
  Vec2 accept{0};
  {
    Driver headless;
    ASSERT_TRUE(headless.waitUntil([&] { return headless.shown("BtnAccept"); }));
    headless.wait(1);
    accept = headless.centreOf("BtnAccept");
  }

  const fs::path data = folder / "data";
  const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "popcomb";
  // The display's own libraries (its GL driver, D-Bus) leave memory behind at exit, some of it in a driver that is
  // unloaded by then and so cannot be named. The game's own code is checked for leaks by the tests without a window.
  const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
  const std::string withoutLeakCheck = fmt::format("{}:detect_leaks=0", sanitizerOptions ? sanitizerOptions : "");
  Child game({program.string(), "--data-dir", data.string()},
      {{"DISPLAY", x.display}, {"SDL_AUDIODRIVER", "dummy"}, {"SDL_VIDEODRIVER", ""}, {"WAYLAND_DISPLAY", ""},
          {"ASAN_OPTIONS", withoutLeakCheck}},
      folder / "game.out");
  ASSERT_TRUE(game.started());
  const auto output = [&] { return files::read(folder / "game.out").value_or(""); };

  const std::string found = xdotool(x.display, "search --sync --onlyvisible --name '^Popcomb$'");
  const std::string window(trimmed(found));
  ASSERT_TRUE(parseInt(window)) << window << output();
  std::map<std::string, int> geometry = geometryOf(x.display, window);
  EXPECT_LE(geometry["HEIGHT"], kDesktop.y) << "it opens small enough for the desktop";
  EXPECT_GE(geometry["HEIGHT"], kDesktop.y / 2);

  xdotool(x.display, fmt::format("windowsize --sync {} {} {}", window, kResized.x, kResized.y));
  geometry = geometryOf(x.display, window);
  ASSERT_EQ(glm::ivec2(geometry["WIDTH"], geometry["HEIGHT"]), kResized) << "it can be resized";

  // Clicked until it takes: the panel shows only once the start screen has loaded.
  const glm::ivec2 click = inWindow(accept, kResized);
  std::optional<std::string> consent;
  for (const auto until = std::chrono::steady_clock::now() + kConsentWithin;
       !consent && game.running() && std::chrono::steady_clock::now() < until;) {
    xdotool(x.display, fmt::format("mousemove --window {} {} {} click 1", window, click.x, click.y));
    std::this_thread::sleep_for(300ms);
    consent = storedConsent(data / "preferences.db");
  }
  EXPECT_EQ(consent.value_or("nothing"), "true") << output();

  // As the desktop asks a program to end.
  game.signal(SIGTERM);
  const std::optional<int> status = game.waitForEnd(kQuitWithin);
  ASSERT_TRUE(status) << "it did not quit";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << output();
  EXPECT_THAT(files::read(data / "popcomb.log").value_or(""), testing::Not(testing::HasSubstr("fault in")));
  EXPECT_EQ(storedConsent(data / "preferences.db").value_or("nothing"), "true");
}

}  // namespace
