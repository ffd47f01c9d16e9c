#pragma once

#include <memory>

#include "standin/route.h"
#include "standin/service.h"

namespace standin {

// Plays the game server, the social picture host and the promotion host over real HTTP, on a free loopback port.
// It answers from its own threads for as long as it exists; docs/server-protocol.md says what.
class LocalServer {
 public:
  // The clock is called from the server's threads. Throws when no port can be had.
  LocalServer(std::filesystem::path dataFolder, std::filesystem::path assetsFolder, Clock clock);
  ~LocalServer();

  int port() const;
  Service& service() { return service_; }

 private:
  struct Listener;

  Service service_;
  std::unique_ptr<Listener> listener_;
};

}  // namespace standin
