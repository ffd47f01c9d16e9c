#pragma once

#include <gmock/gmock.h>

#include "common/prelude.h"
#include "engine/core/runtime.h"

// For tests of single components, without the game's scenes.

inline void runTicks(int count = 1) {
  for (; count > 0; --count) runtime::tick();
}

// A folder that is removed with this object.
class TemporaryFolder {
 public:
  TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "popcomb-test-XXXXXX") {
    std::string pattern = path_;
    path_ = mkdtemp(pattern.data());
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder() { std::filesystem::remove_all(path_); }

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};
