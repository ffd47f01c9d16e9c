#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/net/http.h"

namespace engine::http {

struct Transfer {
  std::string url;
  std::optional<std::string> form;  // makes it a POST
  std::string connectTo;            // "address:port" for a mapped host
  long totalSeconds = 20;           // the whole transfer, connection included

  Reply reply;
  std::atomic<bool> answered = false;  // from then on the reply is the asker's

  std::int64_t earliestTick = 0;
  bool delivered = false;
};

// The host and port of a URL, as written.
std::string authorityOf(std::string_view url);

// Carries transfers on a thread of its own: hosts side by side, each host's one after another.
class Transport {
 public:
  Transport();
  ~Transport();

  void send(std::shared_ptr<Transfer> transfer);
  // False when the stop came first.
  bool waitFor(const Transfer& transfer, const std::stop_token& stop);
  void waitUntilIdle(std::chrono::milliseconds atMost);
  // Fails what is under way and all that comes later, so that no thread is kept waiting.
  void abandonAll();

 private:
  struct Connection;

  void run(const std::stop_token& stop);
  void startWhatCan();
  bool collectFinished();
  void finish(std::string authority, std::string error);

  void* multi_;
  std::mutex mutex_;
  std::condition_variable_any answered_;
  std::map<std::string, std::deque<std::shared_ptr<Transfer>>> queues_;  // the front of each may be under way
  std::map<std::string, std::unique_ptr<Connection>> connections_;
  bool abandoning_ = false;
  std::jthread thread_;
};

}  // namespace engine::http
