#include "standin/local_server.h"

#include <httplib.h>

#include <atomic>
#include <thread>

namespace standin {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kWorkerCount = 2;
constexpr std::size_t kLargestBody = 64 * 1024;
// The library's own backlog of 5 would turn away most of a burst of posts for a second at a time.
constexpr int kBacklog = 512;

Request toRequest(const httplib::Request& received) {
  return {received.method, received.path, received.target, {received.params.begin(), received.params.end()}};
}

}  // namespace

struct LocalServer::Listener {
  httplib::Server http;
  int port = 0;
  std::atomic<bool> ended = false;
  std::thread thread;

  void bind() {
    socket_t listening = INVALID_SOCKET;
    http.set_socket_options([&listening](socket_t socket) { listening = socket; });
    port = http.bind_to_any_port(kLoopback);
    http.set_socket_options(nullptr);
    if (port < 0 || ::listen(listening, kBacklog) != 0)
      throw std::runtime_error("no loopback port for the local server");
  }
};

LocalServer::LocalServer(std::filesystem::path dataFolder, std::filesystem::path assetsFolder, Clock clock)
    : service_(std::move(dataFolder), std::move(assetsFolder), std::move(clock)),
      listener_(std::make_unique<Listener>()) {
  const auto handle = [this](const httplib::Request& received, httplib::Response& response) {
    const Reply reply = service_.serve(toRequest(received));
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
  };
  httplib::Server& http = listener_->http;
  http.Get(".*", handle).Post(".*", handle);
  http.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkerCount).release(); };
  // An idle connection would hold its worker, and so the game's exit, until it timed out.
  http.set_keep_alive_max_count(1);
  http.set_tcp_nodelay(true);
  http.set_payload_max_length(kLargestBody);

  listener_->bind();
  listener_->thread = std::thread([&listener = *listener_] {
    listener.http.listen_after_bind();
    listener.ended = true;
  });
}

LocalServer::~LocalServer() {
  // A stop that comes before the thread has begun to listen would be lost.
  while (!listener_->http.is_running() && !listener_->ended) std::this_thread::yield();
  listener_->http.stop();
  listener_->thread.join();
}

int LocalServer::port() const { return listener_->port; }

}  // namespace standin
