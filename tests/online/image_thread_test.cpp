/*
 * Checks that the picture worker fetches an id once, passes over failures and ends promptly when
 * destroyed. The fetch function and the tick are passed in, so two tests need no network, and the
 * third connects to a local port that never replies.
 */
#include "online/image_thread.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/http.h"

namespace {

using namespace std::chrono_literals;

// Takes connections on a loopback port and never answers them.
class SilentHost {
 public:
  SilentHost() {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    // Port 0 lets the system pick a free port, which getsockname then reads back. Nothing accepts,
    // but the system completes the connection for a listening socket, so a client connects and
    // waits.
    const bool listening = bind(socket_, reinterpret_cast<sockaddr*>(&address), size) == 0 && listen(socket_, 1) == 0 &&
                           getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    if (!listening) throw std::runtime_error("no loopback port");
    port_ = ntohs(address.sin_port);
  }
  // The descriptor is closed in the destructor, so it must have a single owner.
  SilentHost(const SilentHost&) = delete;
  SilentHost& operator=(const SilentHost&) = delete;
  ~SilentHost() { close(socket_); }

  std::string destination() const { return fmt::format("127.0.0.1:{}", port_); }

 private:
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  int port_ = 0;
};

TEST(ImageThread, FetchesEachIdOnceSkipsFailuresAndEnds) {
  std::vector<std::string> fetched;
  ImageThread worker(
      [&](const ImageThread::DownData& job, const std::stop_token&) {
        fetched.push_back(job.useid);
        return job.url == "good";
      },
      5ms);
  worker.AddData("bad", "a");
  worker.AddData("good", "b");
  while (worker.AddData("good", "b")) std::this_thread::sleep_for(5ms);

  // AddData refuses b only once it is downloaded, and a was queued before it, so both have been
  // tried by now. The repeated requests for b cause no second fetch.
  EXPECT_THAT(fetched, testing::ElementsAre("a", "b"));
  EXPECT_FALSE(worker.IsDowned("a"));
  EXPECT_TRUE(worker.IsDowned("b"));
}

TEST(ImageThread, StopsWithoutSleepingItsTickOut) {
  const auto start = std::chrono::steady_clock::now();
  {
    // The inner scope destroys the worker during its first tick of 60 s, so ending within 10 s
    // shows that the wait was cut short.
    const ImageThread worker([](const ImageThread::DownData&, const std::stop_token&) { return true; }, 60s);
    std::this_thread::sleep_for(20ms);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST(ImageThread, StopsWithoutWaitingForAHostThatNeverAnswers) {
  const SilentHost host;
  engine::http::mapHost("silent.example", host.destination());
  const auto start = std::chrono::steady_clock::now();
  {
    ImageThread worker([](const ImageThread::DownData& job,
                           const std::stop_token& stop) { return engine::http::getBlocking(job.url, stop).ok(); },
        5ms);
    worker.AddData("http://silent.example/picture", "a");
    // Time for the worker to take the job and get stuck in the transfer; the stop token handed to
    // the fetch is what ends it.
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(worker.IsDowned("a"));
  }
  // Left to itself the transfer would time out only after many seconds.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

}  // namespace
