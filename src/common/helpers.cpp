#include "common/helpers.h"

namespace {

// Gives any object a component to run a delayed call on.
class RemovalTimer final : public Component {};

}  // namespace

void removeAfter(Ref<Object> target, float delay) {
  if (target) target->getOrAdd<RemovalTimer>()->after(delay, [target] { target->remove(); });
}
