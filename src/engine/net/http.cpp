#include "engine/net/http.h"

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/core/scheduler.h"
#include "engine/core/steps.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/net/transport.h"

namespace engine {
namespace http {
namespace {

// Long enough for the posts made while quitting to reach a server that answers; too short to be felt otherwise.
constexpr std::chrono::milliseconds kGraceAtQuit{250};

std::mutex hostsMutex;
std::map<std::string, std::string> mappedHosts;
std::atomic<bool> isOffline = false;
std::atomic<bool> everSent = false;

std::map<std::string, int> delayTicks;
std::vector<std::shared_ptr<Transfer>> outstanding;

Transport& transport() {
  static Transport instance;
  return instance;
}

std::string hostOf(const std::string& url) {
  const std::string authority = authorityOf(url);
  return authority.ends_with(":80") ? authority.substr(0, authority.rfind(':')) : authority;
}

std::string destinationOf(const std::string& url) {
  const std::scoped_lock lock(hostsMutex);
  const auto mapped = mappedHosts.find(hostOf(url));
  return mapped == mappedHosts.end() ? "" : mapped->second;
}

std::shared_ptr<Transfer> send(const std::string& url, std::optional<std::string> form, long totalSeconds = 0) {
  auto transfer = std::make_shared<Transfer>();
  transfer->url = url;
  if (totalSeconds > 0) transfer->totalSeconds = totalSeconds;
  transfer->form = std::move(form);
  transfer->connectTo = destinationOf(url);
  if (isOffline) {
    transfer->reply.error = "offline";
    transfer->answered = true;
  } else {
    everSent = true;
    transport().send(transfer);
  }
  return transfer;
}

Request track(std::shared_ptr<Transfer> transfer) {
  for (const auto& [urlPart, ticks] : delayTicks) {
    if (contains(transfer->url, urlPart)) transfer->earliestTick = tickCount() + ticks;
  }
  outstanding.push_back(transfer);
  return Request(std::move(transfer));
}

}  // namespace

bool Request::done() const { return transfer_->delivered; }

const Reply& Request::reply() const {
  if (!done()) throw Fault("a reply was read before it came");
  return transfer_->reply;
}

void Request::await_suspend(Routine::Frame waiting) const {
  scheduler::waitUntil(waiting, [transfer = transfer_] { return transfer->delivered; });
}

Request get(const std::string& url) { return track(send(url, std::nullopt)); }

Request get(const std::string& url, std::chrono::seconds timeout) {
  return track(send(url, std::nullopt, long(timeout.count())));
}

Request post(const std::string& url, const Form& form) {
  std::string body;
  for (const auto& [name, value] : form)
    body += (body.empty() ? "" : "&") + percentEncoded(name) + "=" + percentEncoded(value);
  return track(send(url, std::move(body)));
}

Reply getBlocking(const std::string& url, const std::stop_token& stop) {
  const auto transfer = send(url, std::nullopt);
  // Called off, the transfer is left to the transport, which still writes its reply.
  if (!transfer->answered && !transport().waitFor(*transfer, stop)) return {.error = "the wait was called off"};
  return transfer->reply;
}

std::string percentEncoded(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    const bool plain =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || contains("-._~", {&c, 1});
    encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

void mapHost(const std::string& host, const std::string& destination) {
  const std::scoped_lock lock(hostsMutex);
  mappedHosts[hostOf(host)] = destination;
}

void offline(bool on) { isOffline = on; }

void delayReplies(std::string urlPart, float seconds) {
  delayTicks[std::move(urlPart)] = int(std::lround(seconds * kTicksPerSecond));
}

}  // namespace http

// A simulated run waits for the network, so that every reply comes on the tick after its request.
void steps::deliverReplies() {
  std::erase_if(http::outstanding, [](const std::shared_ptr<http::Transfer>& transfer) {
    if (runtime::simulated() && !transfer->answered) http::transport().waitFor(*transfer, {});
    transfer->delivered = transfer->answered && tickCount() >= transfer->earliestTick;
    return transfer->delivered;
  });
}

void steps::stopRequests() {
  http::offline(true);
  if (!http::everSent) return;
  http::transport().waitUntilIdle(http::kGraceAtQuit);
  http::transport().abandonAll();
}

}  // namespace engine
