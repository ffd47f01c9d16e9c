/*
 * Gives routes checked access to request fields, the clock and asset files, throwing a Refusal
 * where an input or a file is missing.
 */
#include "standin/route.h"

#include <charconv>
#include <fstream>
#include <iterator>

namespace standin {

// The reference points into the request's own map, so it must not outlive the request.
const std::string& Request::text(std::string_view name) const {
  const auto field = fields.find(name);
  if (field == fields.end()) throw Refusal(kBadRequest, "missing field " + std::string(name));
  return field->second;
}

int Request::count(std::string_view name) const {
  const std::string& digits = text(name);
  const char* last = digits.data() + digits.size();
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), last, value);
  // The whole text must be consumed: "12a", an empty field, "+5", "-1" and a value too large for
  // int are all refused.
  if (error != std::errc() || end != last || value < 0) throw Refusal(kBadRequest, "bad number " + std::string(name));
  return value;
}

std::int64_t Context::nowMilliseconds() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(clock().time_since_epoch()).count();
}

Reply Context::file(const std::filesystem::path& relativePath, std::string contentType) const {
  std::ifstream stream(assetsFolder / relativePath, std::ios::binary);
  if (!stream) throw Refusal(kNotFound, "no such file");
  return {std::string(std::istreambuf_iterator<char>(stream), {}), std::move(contentType)};
}

}  // namespace standin
