/*
 * Builds one run of the game and takes it down again. The constructor first locks the data folder,
 * then opens the log and the preferences inside it, mounts the levels, and settles where network
 * requests go before the content is registered. close() ends the run in the order that the last
 * save needs; the folder's lock goes after that, with the members.
 */
#include "app/application.h"

#include <csignal>

#include "common/prelude.h"
#include "common/settings.h"
#include "content/content.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "kits/social/simulated_social.h"
#include "standin/local_server.h"

namespace {

// The local server is given the time that DateTime reports, in whole milliseconds, so that it and
// the game go by one clock.
std::chrono::system_clock::time_point gameClock() {
  return std::chrono::system_clock::time_point(std::chrono::milliseconds(DateTime::now().unixMillis()));
}

}  // namespace

Application::Application(const Options& options) : data_(options.dataDir) {
  // A peer that hangs up must fail one request, not end the game.
  std::signal(SIGPIPE, SIG_IGN);

  if (!std::filesystem::exists(resources::folder() / "art/index.json")) {
    throw std::runtime_error("the game's art is missing from " + resources::folder().string());
  }
  openLog(data_.path() / "popcomb.log", options.verbose);
  if (const auto aside = prefs::open(data_.path() / "preferences.db")) {
    fmt::print(stderr, "popcomb: the saved progress was damaged; it is kept as {} and the game starts afresh\n",
        aside->string());
  }
  std::error_code ignored;
  std::filesystem::create_directory(data_.path() / "files", ignored);
  files::writableFolder(data_.path() / "files");
  resources::mount("Levels", resources::folder() / "levels");
  screen::size(options.size);
  connect(options);
  registerContent();
}

Application::~Application() { close(); }

void Application::connect(const Options& options) {
  kits::simulatedSocial().pictureHost = settings().graphUrl;
  http::offline(options.offline);
  // Offline needs neither a server nor mapped hosts, so server_ stays null.
  if (options.offline) return;

  std::string destination = options.server;
  if (destination.empty()) {
    server_ = std::make_unique<standin::LocalServer>(data_.path(), resources::folder(), gameClock);
    destination = fmt::format("127.0.0.1:{}", server_->port());
  }
  const Settings& outside = settings();
  for (const std::string& address :
      {outside.productionHost, outside.testHost, outside.graphUrl, outside.promotionUrl}) {
    http::mapHost(address, destination);
  }
}

void Application::start() { scenes::load("loading"); }

void Application::close() {
  // main() calls this and the destructor calls it again, so a second call must do nothing.
  if (std::exchange(closed_, true)) return;
  // The quit callbacks still save, so the preferences must close after them.
  runtime::shutDown();
  prefs::close();
  server_.reset();
}
