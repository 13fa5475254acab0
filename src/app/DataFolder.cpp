#include "app/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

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

}  // namespace

bool IsGameFileName(std::string_view name) {
  const std::string_view names[] = {DataFolderLock::FILE_NAME,
                                    engine::platform::StoredNotifications::FILE_NAME,
                                    ApplicationStatistics::DATABASE_FILE};
  return engine::Prefs::IsStoreFileName(STORE_FILE, name) || engine::IsLogFileName(LOG_FILE, name) ||
         std::find(std::begin(names), std::end(names), name) != std::end(names);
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
