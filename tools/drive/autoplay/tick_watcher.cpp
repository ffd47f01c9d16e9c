/*
 * Chains a look onto the driver's after-tick callback by swapping a `Link` in and keeping the
 * callback it replaced.
 */
#include "drive/autoplay/tick_watcher.h"

#include <cstdlib>

#include "drive/driver.h"

namespace autoplay {

TickWatcher::TickWatcher(Driver& driver, std::function<void()> look) : driver_(driver), look_(std::move(look)) {
  before_ = driver_.afterEachTick(Link{this});
}

TickWatcher::~TickWatcher() {
  const std::function<void()> last = driver_.afterEachTick(std::move(before_));
  // `target` gives null when the callback taken out is of another type, which also means that this
  // watcher was not the last.
  const Link* link = last.target<Link>();
  if (link && link->watcher == this) return;
  fmt::print(stderr, "a tick watcher ended while a later one still watched\n");
  std::abort();
}

void TickWatcher::Link::operator()() const {
  if (watcher->before_) watcher->before_();
  watcher->look_();
}

}  // namespace autoplay
