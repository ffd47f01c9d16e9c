#include "engine/core/fault.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/log.h"

namespace engine::faults {
namespace {

// A fault in a frame callback repeats sixty times a second; the first few tell the story.
constexpr std::size_t kMessagesKept = 20;

int total = 0;
std::vector<std::string> messages;

}  // namespace

std::string readableTypeName(std::string_view mangled) {
  const std::string name(mangled);
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(name.c_str(), nullptr, nullptr, nullptr), std::free);
  return readable ? readable.get() : name;
}

int count() { return total; }

const std::vector<std::string>& firstMessages() { return messages; }

void report(std::string_view where, std::string_view what) {
  ++total;
  const std::string message = fmt::format("fault in {}: {}", readableTypeName(where), what);
  logLine(LogLevel::Error, message);
  if (messages.size() < kMessagesKept) messages.push_back(message);
}

void forget() {
  total = 0;
  messages.clear();
}

}  // namespace engine::faults
