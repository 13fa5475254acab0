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

// The game's own folders as the run finds them at its start: the data folder in use, held open
// where it really lies (links resolved), and the default data folder (another run's), held when it
// is there. The run names the data folder's files through that place alone, and a check at the
// moment of writing compares with the folders held, whatever their paths come to mean meanwhile (a
// link turned during the run); and with the folder now at the default path, where another run may
// start.
class GameFolders {
 public:
  // Takes the data folder at folder; invalid, with the reason in *error, when it cannot be opened.
  explicit GameFolders(const std::string& folder, std::string* error = nullptr);

  bool valid() const { return _data.open.valid(); }
  // Where the data folder lies, as it was taken.
  const std::string& data() const { return _data.path; }

  // Whether path is one of the files the game keeps in these folders or in their art/: by its name
  // there, however the path reaches the folder (a link, a second mount of it), or as the same file
  // (a link to one, or a second name of one). Nothing may be written over such a file but by the
  // game itself.
  bool IsGameFile(const std::string& path) const;
  // The same for name in the open folder in: the check of the moment of writing, on the folder
  // actually written to.
  bool IsGameFile(const engine::files::Folder& in, std::string_view name) const;

 private:
  struct Held {
    std::string path;
    engine::files::Folder open;  // invalid for a default folder that was not there
  };
  static Held Take(const std::string& folder, std::string* error);

  Held _data;
  Held _default;
};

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
