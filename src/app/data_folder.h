#pragma once

#include <filesystem>

// The folder of one player's data, held so that no second copy of the game can use it.
class DataFolder {
 public:
  // An empty path means the user's own. Throws, with a line for the player, when the folder cannot be had.
  explicit DataFolder(const std::filesystem::path& wanted);
  DataFolder(const DataFolder&) = delete;
  ~DataFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  int lock_ = -1;
};
