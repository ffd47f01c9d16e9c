#include "drive/autoplay/tick_watcher.h"

#include "drive/driver.h"

namespace autoplay {

TickWatcher::TickWatcher(Driver& driver, std::function<void()> look) : driver_(driver) {
  before_ = driver_.afterEachTick([this, look = std::move(look)] {
    if (before_) before_();
    look();
  });
}

TickWatcher::~TickWatcher() { driver_.afterEachTick(std::move(before_)); }

}  // namespace autoplay
