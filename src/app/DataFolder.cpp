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
#include <vector>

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

bool SameFile(const struct stat& file, const struct stat& other) {
  return file.st_dev == other.st_dev && file.st_ino == other.st_ino;
}

// Whether file is one of the game's files in the folder sub of home or, with every name the game's,
// in art.
bool AmongGameFiles(const struct stat& file, const engine::files::Folder& home, const char* sub,
                    bool everyName) {
  const engine::files::Folder folder = engine::files::Folder::OpenIn(home, sub);
  if (!folder.valid()) return false;
  const std::vector<std::string> names = engine::files::Names(folder);
  return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
    struct stat info {};
    return (everyName || IsGameFileName(name)) &&
           ::fstatat(folder.fd(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(file, info);
  });
}

// Whether name in the folder in is one of the game's files in home or its art/: by the folder,
// compared as the same folder whatever path reached it, or as the same file.
bool InGameFolder(const engine::files::Folder& home, const struct stat& in, const struct stat* file,
                  std::string_view name) {
  struct stat homeInfo {};
  struct stat artInfo {};
  const bool inHome = ::fstat(home.fd(), &homeInfo) == 0 && SameFile(in, homeInfo);
  const bool inArt = ::fstatat(home.fd(), ART_FOLDER, &artInfo, 0) == 0 && SameFile(in, artInfo);
  if (inArt || (inHome && IsGameFileName(name))) return true;
  return file && (AmongGameFiles(*file, home, ".", false) || AmongGameFiles(*file, home, ART_FOLDER, true));
}

}  // namespace

bool IsGameFileName(std::string_view name) {
  const std::string_view names[] = {DataFolderLock::FILE_NAME,
                                    engine::platform::StoredNotifications::FILE_NAME};
  return engine::Prefs::IsStoreFileName(STORE_FILE, name) ||
         engine::Prefs::IsStoreFileName(ApplicationStatistics::DATABASE_FILE, name) ||
         engine::IsLogFileName(LOG_FILE, name) ||
         std::find(std::begin(names), std::end(names), name) != std::end(names);
}

GameFolders::GameFolders(const std::string& folder, std::string* error) : _data(Take(folder, error)) {
  if (const std::filesystem::path home = DefaultFolder(); !home.empty())
    _default = {.path = home.string(), .open = engine::files::Folder::Open(home.string())};
}

GameFolders::Held GameFolders::Take(const std::string& folder, std::string* error) {
  engine::files::Folder open = engine::files::Folder::Open(folder, error);
  std::error_code code;
  const std::filesystem::path real = std::filesystem::canonical(folder, code);
  // The place it lies at must be the folder held, or the run would name its files elsewhere.
  struct stat held {};
  struct stat there {};
  if (open.valid() && (code || ::fstat(open.fd(), &held) != 0 || ::stat(real.c_str(), &there) != 0 ||
                       !SameFile(held, there))) {
    if (error) *error = "it was moved as the game started";
    return {.path = folder, .open = {}};
  }
  return {.path = real.string(), .open = std::move(open)};
}

bool GameFolders::IsGameFile(const std::string& path) const {
  namespace fs = std::filesystem;
  const fs::path file(path);
  const std::string name = file.filename().string();
  // By the path first, for a folder that is not there yet (art/ before the first start).
  const fs::path parent = RealFolder(file.parent_path());
  for (const Held* home : {&_data, &_default}) {
    if (home->path.empty()) continue;
    const fs::path real = RealFolder(home->path);
    if (parent == real / ART_FOLDER || (parent == real && IsGameFileName(name))) return true;
  }
  const engine::files::Folder in =
      engine::files::Folder::Open(file.parent_path().empty() ? "." : file.parent_path().string());
  return in.valid() && IsGameFile(in, name);
}

bool GameFolders::IsGameFile(const engine::files::Folder& in, std::string_view name) const {
  struct stat inInfo {};
  struct stat fileInfo {};
  if (::fstat(in.fd(), &inInfo) != 0) return false;
  const std::string fileName(name);
  const bool exists = ::fstatat(in.fd(), fileName.c_str(), &fileInfo, 0) == 0;
  const struct stat* file = exists ? &fileInfo : nullptr;
  const auto among = [&](const engine::files::Folder& home) {
    return home.valid() && InGameFolder(home, inInfo, file, name);
  };
  // The default folder as it was, and the one now at its path, which another run may start on.
  return among(_data.open) || among(_default.open) ||
         (!_default.path.empty() && among(engine::files::Folder::Open(_default.path)));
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
