#pragma once

#include <filesystem>

#include "common/prelude.h"
#include "engine/render/picture.h"

namespace TalvernTools {

class FileTool {
 public:
  using Path = std::filesystem::path;

  // Writes a little each frame and puts the file in place only when it is whole. `completed` runs after a failure
  // too, which leaves the file as it was.
  static Routine DownLoadFile(
      std::string url, Path file, Action completed = {}, std::function<void(const std::string&)> progress = {});

  // From a URL or a local file. `loaded` runs only with a picture.
  static Routine IEGetSprite2dFromUrl(std::string url, std::function<void(Picture)> loaded);
  static Picture GetSprite2dFromFile(const Path& file);
  static std::string GetBytesFromFile(const Path& file);

  // False when either is missing.
  static bool CompareFiles(const Path& first, const Path& second);

  // These replace what is there, and leave out downloads that are still being written.
  static void CopyFile(const Path& source, const Path& target);
  static void CopyFiles(const Path& sourceFolder, const Path& targetFolder);
  static void CopyFolder(const Path& sourceFolder, const Path& targetFolder);
};

}  // namespace TalvernTools
