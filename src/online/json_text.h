#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// Reading JSON from outside, where anything may be missing or of another type. For source files only: it is heavy.
using Json = nlohmann::json;

// Text that is no JSON gives a value that is neither object nor array.
inline Json parseJson(std::string_view text) { return Json::parse(text, nullptr, false); }

// Null when there is no such member.
inline const Json& memberOf(const Json& object, const char* name) {
  static const Json kNull;
  const auto member = object.find(name);
  return member == object.end() ? kNull : *member;
}

// A text or a number as text; empty for anything else.
inline std::string textOf(const Json& object, const char* name) {
  const Json& member = memberOf(object, name);
  if (member.is_string()) return member.get<std::string>();
  return member.is_number() ? member.dump() : "";
}
