#pragma once

#include <string>
#include <string_view>

#include "engine/Files.h"

namespace rootmire {

// The names of the data folder's store, log and picture cache.
inline constexpr const char* STORE_FILE = "prefs.db";
inline constexpr const char* LOG_FILE = "rootmire.log";
inline constexpr const char* ART_FOLDER = "art";

// The folder of the saved game, the statistics and the log: the one given, else
// $XDG_DATA_HOME/rootmire, else ~/.local/share/rootmire. Created private (0700) when missing, and
// the default folder made private when it exists; empty, with a log line, when it cannot be made.
std::string PrepareDataFolder(const std::string& given);

// Whether name is that of a file the game keeps in its data folder: the store with its journals and
// the copies beside it, the lock, the log and its older files, the notifications and the
// statistics with its journals.
bool IsGameFileName(std::string_view name);

// Whether path is one of the files the game keeps in the data folder folder or in the default data
// folder (another run's), or in their art/: by its name there, however the path reaches the folder
// (a link, a second mount of it), or as the same file (a link to one, or a second name of one).
// Nothing may be written over such a file but by the game itself.
bool IsGameFile(const std::string& folder, const std::string& path);
// The same for name in the open folder in: the check of the moment of writing, on the folder
// actually written to.
bool IsGameFile(const std::string& folder, const engine::files::Folder& in, std::string_view name);

// Holds the data folder for this copy of the game while it lives: an advisory lock on a file in
// the folder, which the system lets go when the process ends, however it ends. A second copy on
// the same folder would overwrite the first one's progress with its own, so it must not run.
class DataFolderLock {
 public:
  static constexpr const char* FILE_NAME = "rootmire.lock";

  explicit DataFolderLock(const std::string& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  bool held() const { return _fd >= 0; }
  // Why the folder is not held (another copy holds it, or the lock file cannot be made).
  const std::string& failure() const { return _failure; }

 private:
  int _fd = -1;
  std::string _failure;
};

}  // namespace rootmire
