#include "app/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/platform/LocalNotifications.h"
#include "services/ApplicationStatistics.h"

namespace rootmire {

namespace {

std::filesystem::path DefaultFolder() {
  // The XDG rule: a relative XDG_DATA_HOME is ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute()) {
    return std::filesystem::path(xdg) / "rootmire";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "rootmire";
  }
  return {};
}

// The folder as it really lies, links resolved, without a separator at its end.
std::filesystem::path RealFolder(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::path real = std::filesystem::weakly_canonical(folder.empty() ? "." : folder, error);
  return real.has_filename() ? real : real.parent_path();
}

bool SameFile(const struct stat& file, const std::filesystem::path& other) {
  struct stat info {};
  return ::lstat(other.c_str(), &info) == 0 && info.st_dev == file.st_dev && info.st_ino == file.st_ino;
}

// Whether file is one of the game's files in folder or, with every name the game's, in art.
bool AmongGameFiles(const struct stat& file, const std::filesystem::path& folder, bool everyName) {
  namespace fs = std::filesystem;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if ((everyName || IsGameFileName(entry->path().filename().string())) && SameFile(file, entry->path()))
      return true;
  }
  return false;
}

}  // namespace

bool IsGameFileName(std::string_view name) {
  const std::string_view names[] = {DataFolderLock::FILE_NAME,
                                    engine::platform::StoredNotifications::FILE_NAME,
                                    ApplicationStatistics::DATABASE_FILE};
  return engine::Prefs::IsStoreFileName(STORE_FILE, name) || engine::IsLogFileName(LOG_FILE, name) ||
         std::find(std::begin(names), std::end(names), name) != std::end(names);
}

bool IsGameFile(const std::string& folder, const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path home = RealFolder(folder);
  const fs::path art = home / ART_FOLDER;
  const fs::path file(path);
  const fs::path parent = RealFolder(file.parent_path());
  if (parent == art || (parent == home && IsGameFileName(file.filename().string()))) return true;
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 &&
         (AmongGameFiles(info, home, false) || AmongGameFiles(info, art, true));
}

std::string PrepareDataFolder(const std::string& given) {
  const std::filesystem::path folder = given.empty() ? DefaultFolder() : std::filesystem::path(given);
  if (folder.empty()) {
    engine::LogError("No data folder: set HOME or XDG_DATA_HOME, or give --data-dir");
    return {};
  }
  // The default folder is the game's own and is made private even when an older run made it;
  // a folder given on the command line keeps the rights its owner chose.
  std::string error;
  if (!engine::files::PreparePrivateFolder(folder.string(), given.empty(), &error)) {
    engine::LogError("Cannot make the data folder " + folder.string() + ": " + error);
    return {};
  }
  return folder.string();
}

DataFolderLock::DataFolderLock(const std::string& folder) {
  const std::string path = (std::filesystem::path(folder) / FILE_NAME).string();
  std::string error;
  const int fd = engine::files::OpenPrivate(path, O_RDWR | O_CREAT, &error);
  if (fd < 0) {
    _failure = "cannot open " + path + ": " + error;
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    _failure = errno == EWOULDBLOCK
                   ? "the data folder " + folder + " is in use by another running copy of the game"
                   : "cannot lock " + path + ": " + std::strerror(errno);
    ::close(fd);
    return;
  }
  _fd = fd;
}

DataFolderLock::~DataFolderLock() {
  if (_fd >= 0) ::close(_fd);
}

}  // namespace rootmire
