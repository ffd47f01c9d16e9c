/*
 * Finds the folder for the player's data, creates it and holds an exclusive lock on a file in it
 * for as long as the object lives. The lock belongs to the open descriptor, so the system drops it
 * even after a crash, and the file left behind blocks nobody.
 */
#include "app/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

namespace fs = std::filesystem;

fs::path usersOwnFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, and HOME decides.
  if (data && fs::path(data).is_absolute()) return fs::path(data) / "popcomb";
  const char* home = std::getenv("HOME");
  if (!home || !*home)
    throw std::runtime_error("there is no home folder to keep progress in: name one with --data-dir");
  return fs::path(home) / ".local/share/popcomb";
}

}  // namespace

DataFolder::DataFolder(const fs::path& wanted) : path_(fs::absolute(wanted.empty() ? usersOwnFolder() : wanted)) {
  // The account id stored here is the player's only credential.
  umask(S_IRWXG | S_IRWXO);
  std::error_code error;
  fs::create_directories(path_, error);
  if (!error) lock_ = open((path_ / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (lock_ < 0) {
    throw std::runtime_error(
        "cannot write to the data folder " + path_.string() + ": " + (error ? error.message() : std::strerror(errno)));
  }
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    // The destructor does not run when a constructor throws, so the descriptor is closed here.
    close(lock_);
    throw std::runtime_error("the game is already running with the data folder " + path_.string());
  }
}

DataFolder::~DataFolder() { close(lock_); }
