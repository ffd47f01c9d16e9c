#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files, as bytes in a string. Safe from any thread; nothing here throws.
namespace engine::files {

// The game's own folder. Its parent is the data folder, which the game may write to as well.
const std::filesystem::path& writableFolder();
void writableFolder(std::filesystem::path folder);

std::optional<std::string> read(const std::filesystem::path& file);
// Makes the folders, writes beside the file and renames, so a reader never sees half of it. A failure is logged.
bool write(const std::filesystem::path& file, std::string_view bytes);

// Forty lower-case hexadecimal digits.
std::string sha1(std::string_view bytes);

}  // namespace engine::files
