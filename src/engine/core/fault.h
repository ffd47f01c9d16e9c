#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A programming error that ends the running callback or routine, and nothing more.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

namespace faults {

int count();
const std::vector<std::string>& firstMessages();
void report(std::string_view where, std::string_view what);

// What typeid gives, as it is written in the source; any other text is left alone.
std::string readableTypeName(std::string_view mangled);

// For tests that provoke a fault on purpose.
void forget();

// Runs the action; whatever it throws is reported as a fault.
template <class Action>
void contain(std::string_view where, Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    report(where, error.what());
  }
}

}  // namespace faults
}  // namespace engine
