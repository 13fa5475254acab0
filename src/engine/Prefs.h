#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Reset.h"

struct sqlite3;

namespace engine {

// The player's key-value store. Sets stay in memory until Save(), which commits them to the
// SQLite file in one transaction; a store closed without Save() keeps its last saved values.
// A file that SQLite finds damaged (no database, or corrupt) is moved aside with its journal
// files under a time-stamped name ("<file>.damaged-YYYYMMDD-HHMMSS", local time), reported in the
// log, and replaced by an empty store: never silently overwritten. A file that cannot be used for
// any other reason (no right to open it, read-only, a link, another program's database) is left
// exactly as it is, and OpenFailure() says why. A row that holds no valid value is dropped alone;
// one warning names the first such row by its key and counts them all. Each key holds one type: a
// get of another type answers the default. The store file is private (0600); neither it nor its
// journals are opened through a symbolic link (Open refuses a link at any of them), while the
// folders above it may be links. The store starts in memory; ResetRunState closes any store and
// opens a fresh in-memory one.
class Prefs {
 public:
  // What one key holds, and the whole store as the file reader hands it over.
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  using Keys = std::set<std::string, std::less<>>;

  // Opens (or creates) the store file and the folders above it. Answers false when the file had
  // to be moved aside, or when no file can be used at all (the store then lives in memory, Save
  // reports failure and OpenFailure says why).
  static bool Open(const std::string& path);
  // A store that lives only in memory (tests); Save() keeps its values for the run.
  static void OpenInMemory();
  // Saves nothing; drops unsaved sets. A later Open reads what was last saved.
  static void Close();
  static bool IsOpen();
  // Where the last Open moved a damaged file, empty when it moved none.
  static const std::string& LastMovedAside();
  // Why the store uses no file, naming the file and the reason; empty when a file is in use.
  static const std::string& OpenFailure();
  // What KeepCopy kept: the copy's name, and whether an earlier copy already held what it keeps.
  struct KeptCopy {
    std::string name;
    bool earlier = false;
  };
  // Before a caller empties the rows of the keys held: keeps a copy of the file as last saved, with
  // its journal files, beside it ("<file>.<tag>-YYYYMMDD-HHMMSS", tag a lower-case word), written as
  // a new file, and answers its name. When the latest copy of that tag already holds those rows as
  // the file does, readable or not, it is that copy, and no other is made; but never a copy that is
  // the store or one of its journals under a second name, which the emptying would empty too, nor
  // one whose file or journal is not a regular file (a FIFO), which is passed over unread. None
  // is ever removed. Empty for a store without a file, and when no copy can be made (a full disk):
  // the store then stops writing to its file for the run, so that the file stays as it was, and
  // OpenFailure says why.
  static KeptCopy KeepCopy(std::string_view tag, const Keys& held);
  // Whether name (without its folder) is one the store of that file name keeps beside it: the
  // file, its journal files, a copy kept or moved aside ("<file>.<tag>-<time>"), or theirs.
  static bool IsStoreFileName(std::string_view file, std::string_view name);

  // With no store open, gets answer the default and sets and deletes are ignored (with a warning).
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int value);
  // A NaN is refused (with a warning): the file cannot hold it.
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  // Whether the file held a row of key when it was opened that was dropped, holding no valid
  // value: a key the store lost, which HasKey no longer sees.
  static bool HeldUnreadable(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Commits every change since the last save in one transaction. Answers false (and logs) when
  // the file could not be written; the values then stay in memory and the file as it was.
  static bool Save();

  // Every key with its value, as the store holds them now (unsaved sets included).
  static const Values& All() { return _values; }

 private:
  template <typename T>
  static T Get(std::string_view key, T defaultValue);
  static void Set(std::string_view key, Value value);
  static bool Writable(std::string_view operation, std::string_view key = {});
  // Makes this the open store: a file store has its connection, an in-memory one (or a file that
  // could not be used) has none.
  static void Adopt(const std::string& path, sqlite3* db, Values values, Keys unreadable = {});
  // Leaves the file as it is and keeps the store in memory; answers false for Open.
  static bool Refuse(const std::string& path, const std::string& failure);
  // Lets the file go and keeps the values in memory from now on, saying why.
  static void Detach(const std::string& failure);

  static inline bool _open = true;  // an in-memory store until a file is opened
  static inline std::string _path;  // empty for an in-memory store
  static inline sqlite3* _db = nullptr;
  static inline Values _values;
  static inline Keys _unreadable;  // as the file was opened
  static inline std::string _lastMovedAside;
  static inline std::string _openFailure;
  static inline const bool _reset = OnReset([] { OpenInMemory(); });
};

}  // namespace engine
