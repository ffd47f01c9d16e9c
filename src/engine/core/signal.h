#pragma once

#include <functional>
#include <optional>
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

  void connect(Listener listener) { connections_.push_back({std::nullopt, std::move(listener)}); }

  // The listener is skipped once its owner is gone, so it may capture the owner's `this`.
  void connect(const Entity& owner, Listener listener) {
    connections_.push_back({owner.identity(), std::move(listener)});
  }

  void disconnect(const Entity& owner) {
    std::erase_if(connections_, [&](const Connection& connection) {
      return connection.owner && connection.owner->number() == owner.identity().number();
    });
  }

  void clear() { connections_.clear(); }
  bool empty() const { return connections_.empty(); }

  void emit(Args... args) const {
    // A copy, because a listener may connect, clear, or destroy this signal.
    for (const Connection& connection : std::vector(connections_)) {
      if (connection.owner && !connection.owner->alive()) continue;
      faults::contain("listener", [&] { connection.listener(args...); });
    }
  }

 private:
  struct Connection {
    std::optional<Identity> owner;
    Listener listener;
  };

  std::vector<Connection> connections_;
};

}  // namespace engine
