#pragma once

#include <memory>

#include "app/data_folder.h"
#include "app/options.h"

namespace standin {
class LocalServer;
}

// One run of the game: its data, its local server and its content. Whoever makes it runs the ticks.
// The game keeps static state, so a process has one in its life.
class Application {
 public:
  // Throws, with a line for the player, when the game cannot run.
  explicit Application(const Options& options);
  ~Application();

  // Loads the start screen at the end of the next tick.
  void start();
  // The quit callbacks and the last save. Also run by the destructor.
  void close();

  // None with --server or --offline.
  standin::LocalServer* localServer() const { return server_.get(); }

 private:
  void connect(const Options& options);

  DataFolder data_;
  std::unique_ptr<standin::LocalServer> server_;
  bool closed_ = false;
};
