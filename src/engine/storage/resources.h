#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The read-only files that ship with the game.
namespace engine::resources {

// The built assets (art/, levels/, text/, Sounds/), found from the program's own location.
const std::filesystem::path& folder();

// A text by resource path, without the ending: a file of text/, or of the folder mounted at the path's start.
std::optional<std::string> text(std::string_view path);

// Serves "<prefix>/name" from that folder, ahead of earlier mounts of the same prefix.
void mount(std::string prefix, std::filesystem::path source);

}  // namespace engine::resources
