/*
 * Downloads files, loads pictures from the network or the disk, and compares and copies files. A
 * download arrives in memory as a whole and is then written in chunks over several frames, under a
 * temporary name that is exchanged for the real one at the end. Failures are mostly logged or
 * passed over, so callers learn of them from a missing file, an empty result or a callback that
 * does not run.
 */
#include "services/file_tool.h"

#include <fstream>

#include "engine/net/http.h"
#include "engine/storage/files.h"

namespace fs = std::filesystem;

namespace TalvernTools {
namespace {

constexpr std::size_t kBytesPerFrame = 20480;
constexpr std::chrono::seconds kDownloadTimeout{30};
constexpr double kBytesPerMegabyte = 1048576;
constexpr const char* kUnfinishedEnding = ".part";

// A file that takes its target's name only when it is whole, and otherwise leaves nothing behind.
class UnfinishedFile {
 public:
  // The counter gives every instance its own name, so two downloads of one target do not write
  // into the same file: a.bin is written as a.bin.1.part, then as a.bin.2.part.
  explicit UnfinishedFile(fs::path target)
      : target_(std::move(target)),
        path_(fmt::format("{}.{}{}", target_.string(), ++made, kUnfinishedEnding)),
        stream_(path_, std::ios::binary) {}

  // After a successful finish the temporary name is gone and there is nothing to remove. The error
  // code keeps the destructor from throwing.
  ~UnfinishedFile() {
    std::error_code ignored;
    fs::remove(path_, ignored);
  }

  // The flush makes a failure such as a full disk show at this chunk, not in a later call.
  bool write(std::string_view bytes) { return stream_.write(bytes.data(), std::ssize(bytes)).flush().good(); }

  bool finish() {
    // Closing pushes out the last bytes before the rename. A stream that failed in an earlier
    // write is still failed here, so a partial file does not get the target's name.
    stream_.close();
    if (!stream_) return false;
    std::error_code error;
    fs::rename(path_, target_, error);
    return !error;
  }

 private:
  static inline int made = 0;

  // Members are initialized in this order: path_ is built from target_, and stream_ opens path_.
  fs::path target_;
  fs::path path_;
  std::ofstream stream_;
};

Routine writeGradually(std::string bytes, fs::path target, std::function<void(const std::string&)> progress) {
  UnfinishedFile file(target);
  for (std::size_t written = 0; written < bytes.size();) {
    // 50,000 bytes go out as 20,480, 20,480 and 9,040, one chunk a frame. An empty body skips the
    // loop and still puts an empty file in place.
    const std::string_view chunk = std::string_view(bytes).substr(written, kBytesPerFrame);
    if (!file.write(chunk)) break;
    written += chunk.size();
    const std::string report = fmt::format("downloading... {:.2f}M / {:.2f}M", double(written) / kBytesPerMegabyte,
        double(bytes.size()) / kBytesPerMegabyte);
    if (progress) progress(report);
    logInfo("{}", report);
    co_await nextFrame();
  }
  if (!file.finish()) logError("down fail:cannot write {}", target.string());
}

bool isFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

}  // namespace

Routine FileTool::DownLoadFile(
    std::string url, Path file, Action completed, std::function<void(const std::string&)> progress) {
  const http::Request request = http::get(url, kDownloadTimeout);
  const http::Reply reply = co_await request;
  if (reply.ok()) {
    Routine writing = writeGradually(reply.body, file, progress);
    co_await writing;
  } else {
    logError("down fail:{}", reply.error);
  }
  // By now a good download has its final name. Nothing tells the callback of a failure, so it has
  // to look at the file itself.
  if (completed) completed();
}

Routine FileTool::IEGetSprite2dFromUrl(std::string url, std::function<void(Picture)> loaded) {
  if (url.empty()) co_return logInfo("URL is nothing.");
  std::string bytes;
  // Any text without this prefix is taken as a local path.
  if (url.starts_with("http")) {
    const http::Request request = http::get(url);
    const http::Reply reply = co_await request;
    if (!reply.ok()) co_return logInfo("==error message{}", reply.error);
    bytes = reply.body;
  } else {
    if (!isFile(url)) co_return logInfo("URL is not Exists.");
    co_await nextFrame();
    bytes = GetBytesFromFile(url);
  }
  const Picture picture = decodePicture(bytes);
  if (picture && loaded) loaded(picture);
}

Picture FileTool::GetSprite2dFromFile(const Path& file) {
  if (isFile(file)) return decodePicture(GetBytesFromFile(file));
  logInfo("file is nothing.");
  return {};
}

// An unreadable file and an empty one both give an empty string.
std::string FileTool::GetBytesFromFile(const Path& file) {
  std::optional<std::string> bytes = files::read(file);
  if (!bytes) logError("File is not Exists");
  return std::move(bytes).value_or("");
}

bool FileTool::CompareFiles(const Path& first, const Path& second) {
  const std::optional<std::string> one = files::read(first);
  const std::optional<std::string> other = files::read(second);
  return one && other && files::sha1(*one) == files::sha1(*other);
}

void FileTool::CopyFile(const Path& source, const Path& target) {
  if (const std::optional<std::string> bytes = files::read(source)) files::write(target, *bytes);
}

void FileTool::CopyFiles(const Path& sourceFolder, const Path& targetFolder) {
  for (const fs::directory_entry& entry : fs::directory_iterator(sourceFolder)) {
    if (!entry.is_regular_file() || entry.path().extension() == kUnfinishedEnding) continue;
    CopyFile(entry.path(), targetFolder / entry.path().filename());
  }
}

void FileTool::CopyFolder(const Path& sourceFolder, const Path& targetFolder) {
  // A missing source is created as well, because directory_iterator throws for a folder that does
  // not exist.
  fs::create_directories(sourceFolder);
  fs::create_directories(targetFolder);
  CopyFiles(sourceFolder, targetFolder);
  for (const fs::directory_entry& entry : fs::directory_iterator(sourceFolder)) {
    if (entry.is_directory()) CopyFolder(entry.path(), targetFolder / entry.path().filename());
  }
}

}  // namespace TalvernTools
