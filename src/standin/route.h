#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

class Database;

using Clock = std::function<std::chrono::system_clock::time_point()>;

enum Status { kOk = 200, kBadRequest = 400, kNotFound = 404, kServerError = 500 };

// Thrown by a route to answer with an HTTP error status.
struct Refusal : std::runtime_error {
  Refusal(Status code, const std::string& reason) : std::runtime_error(reason), status(code) {}
  Status status;
};

struct Request {
  std::string method;
  std::string path;
  std::string target;                                      // Path and query, as they travelled.
  std::map<std::string, std::string, std::less<>> fields;  // The query and the form, decoded.

  bool has(std::string_view name) const { return fields.contains(name); }
  // These two refuse the request as malformed when the field is missing or, for a count, no whole number from 0 up.
  const std::string& text(std::string_view name) const;
  int count(std::string_view name) const;
};

struct Reply {
  std::string body;
  std::string contentType = "application/json";
  int status = kOk;
};

// What a route may use. Routes run one at a time.
struct Context {
  Database& database;
  const std::filesystem::path& assetsFolder;
  const Clock& clock;

  std::int64_t nowMilliseconds() const;
  // A file of the built assets; refuses the request when there is none.
  Reply file(const std::filesystem::path& relativePath, std::string contentType) const;
};

struct Route {
  std::string method;
  std::string pathPattern;  // A regular expression for the whole path.
  Reply (*answer)(const Request&, const Context&);
};

using Routes = std::vector<Route>;

Routes accountRoutes();
Routes rankingRoutes();
Routes taskRoutes();
Routes signInRoutes();
Routes wheelRoutes();
Routes pictureRoutes();
Routes promotionRoutes();

}  // namespace standin
