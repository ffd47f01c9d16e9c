#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/routine.h"

// Requests never block a frame and never complete in the frame that made them. Those to one host run in call order.
namespace engine::http {

using Form = std::vector<std::pair<std::string, std::string>>;

struct Reply {
  int status = 0;  // 0 when no answer came
  std::string body;
  std::string error;  // empty only for a status of 200 to 299

  bool ok() const { return error.empty(); }
};

// A request under way. It is sent whether or not anybody waits for it. In a routine:
//   const http::Request request = http::get(url);
//   const http::Reply reply = co_await request;
class Request {
 public:
  explicit Request(std::shared_ptr<struct Transfer> transfer) : transfer_(std::move(transfer)) {}

  bool done() const;
  const Reply& reply() const;

  bool await_ready() const { return done(); }
  void await_suspend(Routine::Frame waiting) const;
  Reply await_resume() const { return reply(); }

 private:
  std::shared_ptr<struct Transfer> transfer_;
};

Request get(const std::string& url);
// For a large file: the whole transfer may take that long.
Request get(const std::string& url, std::chrono::seconds timeout);
Request post(const std::string& url, const Form& form);

// For worker threads: waits for the reply, or fails at once when the stop is requested, so that quitting waits for no
// slow host.
Reply getBlocking(const std::string& url, const std::stop_token& stop = {});

// Leaves only letters, digits and "-._~" as they are.
std::string percentEncoded(std::string_view text);

// Sends what is meant for port 80 of that host (or that URL's host) to "address:port" instead.
void mapHost(const std::string& host, const std::string& destination);
// Makes every request fail.
void offline(bool on);
// For tests: replies to later requests whose URL contains the text are held back for that much game time.
void delayReplies(std::string urlPart, float seconds);

}  // namespace engine::http
