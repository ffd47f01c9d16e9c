/*
 * Moves whole files between disk and strings, remembers the writable folder for its callers and
 * hashes bytes. File trouble comes back as an empty optional or false.
 */
#include "engine/storage/files.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <atomic>
#include <fstream>

#include "engine/core/log.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

fs::path writable;

}  // namespace

const fs::path& writableFolder() { return writable; }
void writableFolder(fs::path folder) { writable = std::move(folder); }

std::optional<std::string> read(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that shrank since its size was taken fails here, rather than coming back padded with
  // zeros. An empty file gives an empty string.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::streamsize(size))) return std::nullopt;
  return bytes;
}

bool write(const fs::path& file, std::string_view bytes) {
  static std::atomic<unsigned> writes = 0;
  // The counter gives each call its own draft, even when two threads write the same file.
  const fs::path draft = fmt::format("{}.{}.part", file.string(), ++writes);
  std::error_code error;
  fs::create_directories(file.parent_path(), error);

  std::ofstream stream(draft, std::ios::binary);
  stream.write(bytes.data(), std::streamsize(bytes.size()));
  // Closed before the check, because buffered bytes may fail only when flushed.
  stream.close();
  if (stream) fs::rename(draft, file, error);
  if (stream && !error) return true;

  fs::remove(draft, error);
  logError("could not write {}", file.string());
  return false;
}

std::string sha1(std::string_view bytes) {
  std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
  SHA1(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace engine::files
