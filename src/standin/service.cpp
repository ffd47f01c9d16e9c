/*
 * Turns a request into a reply, either a scripted one or that of the first matching route. serve()
 * records and looks for a script, then hands over to answer(), which builds the backend on first
 * use and runs the route. One mutex guards all the changing state, and answer() holds it
 * throughout, which is why routes run one at a time.
 */
#include "standin/service.h"

#include <regex>
#include <utility>

#include "standin/database.h"

namespace standin {
namespace {

// Routes are tried in this order, so an earlier group wins where two patterns match the same path.
constexpr auto kRouteGroups = {
    accountRoutes, rankingRoutes, taskRoutes, signInRoutes, wheelRoutes, pictureRoutes, promotionRoutes};

Reply errorReply(Status status, const std::exception& error) { return {error.what(), "text/plain", status}; }

}  // namespace

struct Service::Backend {
  explicit Backend(const std::filesystem::path& dataFolder) : database(dataFolder / "server.sqlite") {
    for (const auto group : kRouteGroups) {
      // Each pattern is compiled once here, not once per request.
      for (const Route& route : group()) routes.emplace_back(route, std::regex(route.pathPattern));
    }
  }

  const Route& routeFor(const Request& request) const {
    for (const auto& [route, pattern] : routes) {
      if (route.method == request.method && std::regex_match(request.path, pattern)) return route;
    }
    throw Refusal(kNotFound, "no such route");
  }

  Database database;
  std::vector<std::pair<Route, std::regex>> routes;
};

Service::Service(std::filesystem::path dataFolder, std::filesystem::path assetsFolder, Clock clock)
    : dataFolder_(std::move(dataFolder)), assetsFolder_(std::move(assetsFolder)), clock_(std::move(clock)) {}

// Defined here because unique_ptr needs the complete Backend to destroy it.
Service::~Service() = default;

// The inner block releases the mutex before answer() locks it again; std::mutex is not recursive.
// Recording comes first, so scripted requests are kept too, and a script for the exact path beats
// "*".
Reply Service::serve(const Request& request) {
  {
    const std::scoped_lock lock(mutex_);
    if (recording_) requests_.push_back(request);
    for (const std::string& path : {request.path, std::string("*")}) {
      if (const auto scripted = scripts_.find(path); scripted != scripts_.end()) return scripted->second;
    }
  }
  return answer(request);
}

Reply Service::answer(const Request& request) {
  const std::scoped_lock lock(mutex_);
  try {
    // Inside the try, so a database that fails to open becomes a 500 reply. backend_ then stays
    // null and the next request tries again.
    if (!backend_) backend_ = std::make_unique<Backend>(dataFolder_);
    return backend_->routeFor(request).answer(request, {backend_->database, assetsFolder_, clock_});
  } catch (const Refusal& refusal) {
    return errorReply(refusal.status, refusal);
  } catch (const std::exception& error) {
    return errorReply(kServerError, error);
  }
}

void Service::startRecording() {
  const std::scoped_lock lock(mutex_);
  recording_ = true;
}

std::vector<Request> Service::takeRequests() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(requests_, {});
}

void Service::script(const std::string& path, Reply reply) {
  const std::scoped_lock lock(mutex_);
  scripts_[path] = std::move(reply);
}

void Service::clearScripts() {
  const std::scoped_lock lock(mutex_);
  scripts_.clear();
}

}  // namespace standin
