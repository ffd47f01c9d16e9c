#pragma once

#include <functional>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/ref.h"

namespace engine {

using Action = std::function<void()>;

// A list of listeners. Each runs on its own: one that faults does not stop the rest.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  void connect(Listener listener) { listeners_.push_back(std::move(listener)); }

  // The listener is skipped once its owner is gone, so it may capture the owner's `this`.
  void connect(const Entity& owner, Listener listener) {
    connect([identity = owner.identity(), listener = std::move(listener)](Args... args) {
      if (identity.alive()) listener(args...);
    });
  }

  void clear() { listeners_.clear(); }
  bool empty() const { return listeners_.empty(); }

  void emit(Args... args) const {
    // A copy, because a listener may connect, clear, or destroy this signal.
    for (const Listener& listener : std::vector(listeners_)) faults::contain("listener", [&] { listener(args...); });
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
