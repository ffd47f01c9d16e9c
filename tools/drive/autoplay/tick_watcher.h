#pragma once

#include <functional>

class Driver;

namespace autoplay {

// Runs a look after every tick while it lives, after the watcher that was there before, which it puts back at its end.
// So watchers nest: a burst of quick fire inside a longer watch.
class TickWatcher {
 public:
  TickWatcher(Driver& driver, std::function<void()> look);
  ~TickWatcher();
  TickWatcher(const TickWatcher&) = delete;
  TickWatcher& operator=(const TickWatcher&) = delete;

 private:
  Driver& driver_;
  std::function<void()> before_;
};

}  // namespace autoplay
