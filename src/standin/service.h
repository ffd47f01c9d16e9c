#pragma once

#include <memory>
#include <mutex>

#include "standin/route.h"

namespace standin {

// The server without its socket: the routes, their data, and the controls that tests use. Safe on any thread.
class Service {
 public:
  Service(std::filesystem::path dataFolder, std::filesystem::path assetsFolder, Clock clock);
  ~Service();

  // Answers a client: the request is recorded, and a scripted reply takes the place of the route.
  Reply serve(const Request& request);
  // Answers from the routes alone, which is how tests seed and read the server's data.
  Reply answer(const Request& request);

  // Requests carry credentials, so they are kept only from this call on.
  void startRecording();
  // The requests served since the last call, oldest first.
  std::vector<Request> takeRequests();

  // Gives this reply to every request for the path ("*" for all paths), which then has no effect on the data.
  void script(const std::string& path, Reply reply);
  void clearScripts();

 private:
  struct Backend;

  const std::filesystem::path dataFolder_;
  const std::filesystem::path assetsFolder_;
  const Clock clock_;

  std::mutex mutex_;
  std::unique_ptr<Backend> backend_;  // Made by the first request, so that the game's start does not wait for it.
  bool recording_ = false;
  std::vector<Request> requests_;
  std::map<std::string, Reply> scripts_;
};

}  // namespace standin
