#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The player's stored values. All that one tick writes is committed together, at its end. Main thread only.
namespace engine::prefs {

// A key that is absent, or holds another type, gives the fallback.
int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = "");

void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);

bool has(std::string_view key);
void erase(std::string_view key);

using Value = std::variant<int, float, std::string>;
std::optional<Value> value(std::string_view key);

// Until a file is opened the values live in memory only. A damaged file is set aside under the name returned.
std::optional<std::filesystem::path> open(const std::filesystem::path& file);
// What cannot be written now (a full disk) stays pending for a later commit.
void commit();
void close();

}  // namespace engine::prefs
