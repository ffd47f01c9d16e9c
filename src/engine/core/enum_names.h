#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
namespace enumDetail {

inline constexpr int kMaxValues = 40;

// The compiler spells a named value "Kind::name" in the signature and any other "(Kind)7".
template <auto Value>
constexpr std::string_view spelling() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_prefix(text.find("Value = ") + 8);
  text = text.substr(0, text.find_first_of(";]"));
  return text.front() == '(' ? std::string_view() : text.substr(text.rfind(':') + 1);
}

template <class Enum>
inline constexpr auto kNames = []<int... Values>(std::integer_sequence<int, Values...>) {
  return std::array{spelling<static_cast<Enum>(Values)>()...};
}
(std::make_integer_sequence<int, kMaxValues>());

}  // namespace enumDetail

// The name of a value (0 to 39) of an enum class, as written in the source; the number for one without a name.
template <class Enum>
std::string enumName(Enum value) {
  const int number = static_cast<int>(value);
  const bool named = number >= 0 && number < enumDetail::kMaxValues && !enumDetail::kNames<Enum>[number].empty();
  return named ? std::string(enumDetail::kNames<Enum>[number]) : std::to_string(number);
}

template <class Enum>
std::optional<Enum> parseEnum(std::string_view name) {
  for (int number = 0; number < enumDetail::kMaxValues && !name.empty(); ++number) {
    if (enumDetail::kNames<Enum>[number] == name) return static_cast<Enum>(number);
  }
  return std::nullopt;
}

}  // namespace engine
