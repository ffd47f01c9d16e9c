/*
 * Locates the assets folder and looks texts up by path, in the mounted folders whose prefix fits
 * and then in the assets' own text folder.
 */
#include "engine/storage/resources.h"

#include <vector>

#include "engine/storage/files.h"

namespace engine::resources {
namespace {

namespace fs = std::filesystem;

struct Mount {
  std::string prefix;
  fs::path source;
};

std::vector<Mount> mounts;

std::optional<std::string> readText(const fs::path& source, std::string_view name) {
  // The order matters: a .txt file wins over a .json file of the same name.
  for (const char* ending : {".txt", ".json"}) {
    if (auto bytes = files::read(source / (std::string(name) + ending))) return bytes;
  }
  return std::nullopt;
}

}  // namespace

// Beside the program in a build folder; under share/ once installed.
const fs::path& folder() {
  static const fs::path found = [] {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    return fs::exists(programs / "assets") ? programs / "assets" : programs.parent_path() / INSTALLED_ASSETS;
  }();
  return found;
}

std::optional<std::string> text(std::string_view path) {
  for (const Mount& each : mounts) {
    if (!path.starts_with(each.prefix)) continue;
    // A mount that lacks the file does not end the search; later mounts and text/ still get their
    // turn.
    if (auto bytes = readText(each.source, path.substr(each.prefix.size()))) return bytes;
  }
  return readText(folder() / "text", path);
}

void mount(std::string prefix, fs::path source) {
  // With the slash, "shop" matches "shop/a" but not "shopping/a".
  mounts.insert(mounts.begin(), {std::move(prefix) + "/", std::move(source)});
}

}  // namespace engine::resources
