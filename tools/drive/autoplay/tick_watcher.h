#pragma once

#include <functional>

class Driver;

namespace autoplay {

// Runs a look after every tick while it lives, after the watcher that was there before, which it puts back at its end.
// So watchers nest: a burst of quick fire inside a longer watch. They must end in the reverse order of their start:
// one that ended before a later one would leave that one calling into it, so that stops the run.
class TickWatcher {
 public:
  TickWatcher(Driver& driver, std::function<void()> look);
  ~TickWatcher();
  TickWatcher(const TickWatcher&) = delete;
  TickWatcher& operator=(const TickWatcher&) = delete;

 private:
  // What it hands the driver: the look before, then its own.
  struct Link {
    TickWatcher* watcher;
    void operator()() const;
  };

  Driver& driver_;
  std::function<void()> look_;
  std::function<void()> before_;
};

}  // namespace autoplay
