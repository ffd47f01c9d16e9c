#include "engine/net/transport.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace engine::http {
namespace {

constexpr long kConnectSeconds = 5;
constexpr long kMostRedirects = 3;
constexpr std::size_t kLargestReply = 16 << 20;
constexpr int kIdleMillis = 1000;

std::size_t append(char* bytes, std::size_t, std::size_t count, void* body) {
  auto& text = *static_cast<std::string*>(body);
  if (text.size() + count > kLargestReply) return 0;
  text.append(bytes, count);
  return count;
}

}  // namespace

std::string authorityOf(std::string_view url) {
  if (const std::size_t scheme = url.find("://"); scheme != url.npos) url.remove_prefix(scheme + 3);
  return std::string(url.substr(0, url.find_first_of("/?#")));
}

struct Transport::Connection {
  Connection(CURLM* owner, Transfer& transfer) : multi(owner), easy(curl_easy_init()) {
    curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, transfer.totalSeconds);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.reply.body);
    if (transfer.form) curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.form->c_str());
    if (!transfer.connectTo.empty()) {
      const std::string authority = authorityOf(transfer.url);
      route = curl_slist_append(
          nullptr, fmt::format("{}:80:{}", authority.substr(0, authority.find(':')), transfer.connectTo).c_str());
      curl_easy_setopt(easy, CURLOPT_CONNECT_TO, route);
      curl_easy_setopt(easy, CURLOPT_PROXY, "");
    }
    curl_multi_add_handle(multi, easy);
  }

  ~Connection() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(route);
  }

  CURLM* multi;
  CURL* easy;
  curl_slist* route = nullptr;
};

Transport::Transport() : multi_(curl_multi_init()), thread_([this](const std::stop_token& stop) { run(stop); }) {}

Transport::~Transport() {
  thread_.request_stop();
  curl_multi_wakeup(multi_);
  thread_.join();
  connections_.clear();
  curl_multi_cleanup(multi_);
}

void Transport::send(std::shared_ptr<Transfer> transfer) {
  const std::scoped_lock lock(mutex_);
  queues_[authorityOf(transfer->url)].push_back(std::move(transfer));
  curl_multi_wakeup(multi_);
}

bool Transport::waitFor(const Transfer& transfer, const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  return answered_.wait(lock, stop, [&] { return transfer.answered.load(); });
}

void Transport::waitUntilIdle(std::chrono::milliseconds atMost) {
  std::unique_lock lock(mutex_);
  answered_.wait_for(lock, atMost, [this] { return queues_.empty(); });
}

void Transport::abandonAll() {
  const std::scoped_lock lock(mutex_);
  abandoning_ = true;
  curl_multi_wakeup(multi_);
}

void Transport::run(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    startWhatCan();
    int running = 0;
    curl_multi_perform(multi_, &running);
    if (!collectFinished()) curl_multi_poll(multi_, nullptr, 0, kIdleMillis, nullptr);
  }
}

void Transport::startWhatCan() {
  const std::scoped_lock lock(mutex_);
  while (abandoning_ && !queues_.empty()) finish(queues_.begin()->first, "the game is closing");
  for (const auto& [authority, queue] : queues_) {
    if (!connections_.contains(authority))
      connections_[authority] = std::make_unique<Connection>(multi_, *queue.front());
  }
}

bool Transport::collectFinished() {
  const std::scoped_lock lock(mutex_);
  bool any = false;
  int waiting = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi_, &waiting)) {
    const auto connection =
        std::ranges::find(connections_, message->easy_handle, [](const auto& each) { return each.second->easy; });
    long status = 0;
    curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
    queues_.at(connection->first).front()->reply.status = int(status);

    std::string error;
    if (status < 200 || status > 299) error = fmt::format("HTTP {}", status);
    if (message->data.result != CURLE_OK) error = curl_easy_strerror(message->data.result);
    finish(connection->first, error);
    any = true;
  }
  return any;
}

void Transport::finish(std::string authority, std::string error) {
  connections_.erase(authority);
  auto& queue = queues_.at(authority);
  queue.front()->reply.error = std::move(error);
  queue.front()->answered = true;
  queue.pop_front();
  if (queue.empty()) queues_.erase(authority);
  answered_.notify_all();
}

}  // namespace engine::http
