#include "engine/Prefs.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace engine {

namespace {

// A second instance of the game may hold the file for a moment; waiting longer would stall
// the start.
constexpr int BUSY_TIMEOUT_MS = 250;
// More damaged copies than this within one second means something else is wrong.
constexpr int MAX_ASIDE_ATTEMPTS = 100;

constexpr const char* CREATE_TABLE =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";
constexpr const char* TYPE_INT = "int";
constexpr const char* TYPE_FLOAT = "float";
constexpr const char* TYPE_STRING = "string";

enum class OpenResult { READY = 0, DAMAGED = 1, UNAVAILABLE = 2 };

struct Opened {
  OpenResult result = OpenResult::READY;
  std::string reason;
  sqlite3* db = nullptr;
  Prefs::Values values;
  Prefs::Keys dropped;
};

// A prepared statement that finalizes itself.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { _rc = sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr); }
  ~Statement() { sqlite3_finalize(_stmt); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool Prepared() const { return _rc == SQLITE_OK; }
  int PrepareCode() const { return _rc; }
  sqlite3_stmt* Get() const { return _stmt; }

 private:
  sqlite3_stmt* _stmt = nullptr;
  int _rc = SQLITE_OK;
};

std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const auto* text = sqlite3_column_text(stmt, column);
  return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt, column))
              : std::string();
}

// Only a file that SQLite finds to be no database, or a corrupt one, is damaged. Anything else
// (no right to open it, a lock, a full disk, a read-only file) says nothing about the file, which
// may well hold the player's progress: it is left where it is.
OpenResult Classify(int rc) {
  switch (rc & 0xFF) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return OpenResult::DAMAGED;
    default:
      return OpenResult::UNAVAILABLE;
  }
}

Opened Refused(OpenResult result, std::string reason) {
  Opened opened;
  opened.result = result;
  opened.reason = std::move(reason);
  return opened;
}

Opened Failure(sqlite3* db, int rc) {
  return Refused(Classify(rc), sqlite3_errmsg(db));
}
Opened Damaged(std::string reason) {
  return Refused(OpenResult::DAMAGED, std::move(reason));
}
Opened Unavailable(std::string reason) {
  return Refused(OpenResult::UNAVAILABLE, std::move(reason));
}

constexpr const char* STORE_COLUMNS[] = {"key", "type", "value"};

Opened CheckIntegrity(sqlite3* db) {
  Statement check(db, "PRAGMA integrity_check");
  if (!check.Prepared()) return Failure(db, check.PrepareCode());
  const int rc = sqlite3_step(check.Get());
  if (rc != SQLITE_ROW) return Failure(db, rc);
  const std::string verdict = ColumnText(check.Get(), 0);
  if (verdict != "ok") return Damaged("integrity check: " + verdict);
  return {};
}

// A file SQLite cannot write to would lose every save.
Opened CheckWritable(sqlite3* db) {
  if (sqlite3_db_readonly(db, "main") == 1) return Unavailable("the file is read-only");
  return {};
}

// An empty database gets the table. A prefs table with further columns is still read; a file of
// another layout is some other program's database and is left alone.
Opened CheckSchema(sqlite3* db) {
  Statement columns(db, "PRAGMA table_info(prefs)");
  if (!columns.Prepared()) return Failure(db, columns.PrepareCode());
  std::vector<std::string> names;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(columns.Get())) == SQLITE_ROW) names.push_back(ColumnText(columns.Get(), 1));
  if (rc != SQLITE_DONE) return Failure(db, rc);
  const auto has = [&names](const char* column) {
    return std::find(names.begin(), names.end(), column) != names.end();
  };
  if (std::all_of(std::begin(STORE_COLUMNS), std::end(STORE_COLUMNS), has)) return {};
  if (!names.empty()) return Unavailable("its prefs table has no key, type and value columns");

  Statement objects(db, "SELECT count(*) FROM sqlite_master");
  if (!objects.Prepared()) return Failure(db, objects.PrepareCode());
  rc = sqlite3_step(objects.Get());
  if (rc != SQLITE_ROW) return Failure(db, rc);
  if (sqlite3_column_int64(objects.Get(), 0) != 0)
    return Unavailable("it holds other tables and no prefs table");
  rc = sqlite3_exec(db, CREATE_TABLE, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return Failure(db, rc);
  return {};
}

// The value of one row, or empty when the row does not hold a value of its stated type.
std::optional<Prefs::Value> ReadValue(sqlite3_stmt* row) {
  const std::string type = ColumnText(row, 1);
  const int storage = sqlite3_column_type(row, 2);
  if (type == TYPE_INT && storage == SQLITE_INTEGER) {
    const sqlite3_int64 value = sqlite3_column_int64(row, 2);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
      return std::nullopt;
    return static_cast<int>(value);
  }
  if (type == TYPE_FLOAT && storage == SQLITE_FLOAT) {
    const double value = sqlite3_column_double(row, 2);
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(value);
  }
  if (type == TYPE_STRING && storage == SQLITE_TEXT) return ColumnText(row, 2);
  return std::nullopt;
}

// The fault of a row that cannot be taken, or empty.
std::string RowFault(bool keyIsText, const std::optional<Prefs::Value>& value, const Prefs::Values& taken,
                     const std::string& key) {
  if (!keyIsText) return "its key is not a text";
  if (!value) return "it holds no valid value of its type";
  if (taken.contains(key)) return "the key is stored twice";
  return {};
}

// Every row that holds a valid value; a bad row (a wrong type, a number beyond its range, a key
// stored twice) is dropped alone, so that one bad row costs only itself. One log line names the
// first by its key and counts them all, however many there are.
Opened ReadValues(sqlite3* db) {
  Statement rows(db, "SELECT key, type, value FROM prefs");
  if (!rows.Prepared()) return Failure(db, rows.PrepareCode());
  Opened opened;
  int dropped = 0;
  std::string firstDropped;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(rows.Get())) == SQLITE_ROW) {
    // Asked before the key is read as text, which converts it.
    const bool keyIsText = sqlite3_column_type(rows.Get(), 0) == SQLITE_TEXT;
    std::string key = ColumnText(rows.Get(), 0);
    std::optional<Prefs::Value> value = ReadValue(rows.Get());
    const std::string fault = RowFault(keyIsText, value, opened.values, key);
    if (fault.empty()) {
      opened.values.emplace(std::move(key), std::move(*value));
      continue;
    }
    if (dropped++ == 0) firstDropped = "the row of key " + QuoteForLog(key) + ": " + fault;
    if (keyIsText) opened.dropped.insert(std::move(key));
  }
  if (rc != SQLITE_DONE) return Failure(db, rc);
  if (dropped == 1) LogWarning("Prefs: dropped " + firstDropped);
  if (dropped > 1)
    LogWarning("Prefs: dropped " + std::to_string(dropped) + " rows, the first " + firstDropped);
  return opened;
}

// The path SQLite is given: the file's name in the real location of its folder. SQLite refuses a
// link anywhere in a path opened with SQLITE_OPEN_NOFOLLOW, and without the flag it follows a link
// at the file's own name; so the folders above (a linked home or data folder) are resolved first,
// and only a link at the file itself is refused (SQLite never follows one at its journals).
std::optional<std::string> SqlitePath(const std::string& path, std::string& reason) {
  namespace fs = std::filesystem;
  const fs::path file(path);
  std::error_code error;
  const fs::path folder = fs::canonical(file.parent_path().empty() ? "." : file.parent_path(), error);
  if (error) {
    reason = error.message();
    return std::nullopt;
  }
  return (folder / file.filename()).string();
}

// Opens the file and reads the whole store; on any failure the connection is closed again.
Opened TryOpen(const std::string& path) {
  std::string reason;
  const std::optional<std::string> sqlitePath = SqlitePath(path, reason);
  if (!sqlitePath) return Unavailable(reason);
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(sqlitePath->c_str(), &db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  Opened opened;
  if (rc != SQLITE_OK) {
    opened = Refused(Classify(rc), db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  } else {
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    for (auto step : {CheckWritable, CheckIntegrity, CheckSchema, ReadValues}) {
      opened = step(db);
      if (opened.result != OpenResult::READY) break;
    }
  }
  if (opened.result == OpenResult::READY) {
    opened.db = db;
  } else {
    // Closing would fold a write-ahead log into a file that may be damaged, and delete the log.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
  }
  return opened;
}

// "2026-01-02 03:04:05" becomes "20260102-030405".
std::string FileTimeStamp() {
  std::string stamp;
  for (char c : Clock::LocalNow().ToString()) {
    if (c == ' ') {
      stamp += '-';
    } else if (c != '-' && c != ':') {
      stamp += c;
    }
  }
  return stamp;
}

// The files SQLite may keep beside a store: its rollback journal, or the log and index of
// write-ahead mode. What they hold belongs to the store, so they go wherever it goes.
constexpr const char* COMPANION_SUFFIXES[] = {"-journal", "-wal", "-shm"};

bool Exists(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::symlink_status(file, error).type() != std::filesystem::file_type::not_found;
}

// Why the store's file or one of its companions may not be used (a link, not a regular file, no
// right to open it), or empty; a missing store file is made. SQLite opens a journal only when it
// first writes and never through a link, so a link at one would let a run play and then fail every
// save: it is refused at the start, as one at the store is.
std::string FileFault(const std::string& path) {
  std::string reason;
  for (const char* suffix : COMPANION_SUFFIXES) {
    const std::string companion = path + suffix;
    if (Exists(companion) && !files::PreparePrivate(companion, &reason))
      return "cannot open " + companion + " (" + reason + ")";
  }
  if (!files::PreparePrivate(path, &reason)) return "cannot open " + path + " (" + reason + ")";
  return {};
}

// A name beside the file, "<file>.<tag>-<time>", that neither a file nor a companion has yet;
// empty when too many are taken.
std::string FreeAsideName(const std::string& path, std::string_view tag) {
  const std::string base = path + "." + std::string(tag) + "-" + FileTimeStamp();
  const auto taken = [](const std::string& name) {
    return Exists(name) || std::any_of(std::begin(COMPANION_SUFFIXES), std::end(COMPANION_SUFFIXES),
                                       [&name](const char* suffix) { return Exists(name + suffix); });
  };
  std::string aside = base;
  for (int attempt = 2; taken(aside); ++attempt) {
    if (attempt > MAX_ASIDE_ATTEMPTS) return {};
    aside = base + "-" + std::to_string(attempt);
  }
  return aside;
}

// Moves the file, with its companions, to a free name beside it; answers the new name, or empty
// when the store itself could not be moved.
std::string MoveAside(const std::string& path) {
  namespace fs = std::filesystem;
  std::string aside = FreeAsideName(path, "damaged");
  if (aside.empty()) return {};
  std::error_code error;
  fs::rename(path, aside, error);
  if (error) return {};
  for (const char* suffix : COMPANION_SUFFIXES) {
    if (!Exists(path + suffix)) continue;
    fs::rename(path + suffix, aside + suffix, error);
    if (error) LogError("Prefs: cannot move " + path + suffix + " beside " + aside + ": " + error.message());
  }
  return aside;
}

// Copies the file, with its companions, to a free name beside it, each copy written whole; answers
// the name, or empty with the reason (and no copy left).
std::string CopyAside(const std::string& path, std::string_view tag, std::string& reason) {
  std::string aside = FreeAsideName(path, tag);
  if (aside.empty()) {
    reason = "every name for a copy is taken";
    return {};
  }
  std::vector<std::string> copied;
  const auto copy = [&](const std::string& suffix) {
    std::string data;
    if (!files::ReadPrivate(path + suffix, data, &reason) ||
        !files::WriteWhole(aside + suffix, data, files::Access::PRIVATE, &reason))
      return false;
    copied.push_back(aside + suffix);
    return true;
  };
  bool whole = copy("");
  for (const char* suffix : COMPANION_SUFFIXES) whole = whole && (!Exists(path + suffix) || copy(suffix));
  if (whole) return aside;
  std::error_code error;
  for (const std::string& file : copied) std::filesystem::remove(file, error);
  return {};
}

// A copy beside the store: "<file>.<tag>-<time>" and, for the later ones within that second, "-2",
// "-3" ... (FreeAsideName). Later copies of a tag order after earlier ones.
struct CopyName {
  std::string tag;
  std::string time;
  int number = 1;

  bool operator<(const CopyName& other) const {
    return std::tie(time, number) < std::tie(other.time, other.number);
  }
};

std::optional<CopyName> ParseCopyName(std::string_view file, std::string_view name) {
  constexpr std::size_t DATE_DIGITS = 8;
  constexpr std::size_t TIME_DIGITS = 6;
  if (!name.starts_with(file) || !name.substr(file.size()).starts_with('.')) return std::nullopt;
  // "<tag>-<date>-<time>" and, from the second copy within a second on, "-<number>".
  const std::vector<std::string> fields = text::Split(name.substr(file.size() + 1), '-');
  if (fields.size() < 3 || fields.size() > 4) return std::nullopt;
  const std::string& tag = fields[0];
  const bool word =
      !tag.empty() && std::all_of(tag.begin(), tag.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  const auto digits = [&fields](std::size_t field, std::size_t count) {
    return fields[field].size() == count && text::ParseDigits(fields[field]);
  };
  const std::optional<int> number = fields.size() == 4 ? text::ParseDigits(fields[3]) : 1;
  if (!word || !digits(1, DATE_DIGITS) || !digits(2, TIME_DIGITS) || !number) return std::nullopt;
  return CopyName{.tag = tag, .time = fields[1] + "-" + fields[2], .number = *number};
}

// The latest copy of the file kept under tag, or empty.
std::string NewestCopy(const std::string& path, std::string_view tag) {
  namespace fs = std::filesystem;
  const fs::path file(path);
  const std::string name = file.filename().string();
  std::optional<CopyName> newest;
  std::string newestPath;
  std::error_code error;
  const fs::path folder = file.parent_path().empty() ? "." : file.parent_path();
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::string entryName = entry->path().filename().string();
    std::optional<CopyName> copy = ParseCopyName(name, entryName);
    if (!copy || copy->tag != tag || (newest && !(*newest < *copy))) continue;
    newest = std::move(copy);
    newestPath = path + entryName.substr(name.size());
  }
  return newestPath;
}

// The store's files that are there: the file and its journal files.
std::vector<std::string> StoreFiles(const std::string& path) {
  std::vector<std::string> found;
  if (Exists(path)) found.push_back(path);
  for (const char* suffix : COMPANION_SUFFIXES) {
    if (Exists(path + suffix)) found.push_back(path + suffix);
  }
  return found;
}

// The first of copy's files that is not a regular file (a FIFO, a folder, a link), or empty.
// Nothing opens such a one: SQLite would wait for ever for a writer of a FIFO.
std::string NotRegularFile(const std::string& copy) {
  for (const std::string& file : StoreFiles(copy)) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return file;
  }
  return {};
}

// Whether a file of copy is one of the store's files under a second name (a hard link, or a
// symbolic one): what empties the store would empty that copy too.
bool SharesAFile(const std::string& path, const std::string& copy) {
  std::vector<std::pair<dev_t, ino_t>> store;
  for (const std::string& file : StoreFiles(path)) {
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0) store.emplace_back(info.st_dev, info.st_ino);
  }
  const std::vector<std::string> kept = StoreFiles(copy);
  return std::any_of(kept.begin(), kept.end(), [&store](const std::string& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 &&
           std::find(store.begin(), store.end(), std::pair(info.st_dev, info.st_ino)) != store.end();
  });
}

// One row as the file holds it: its type, and its value's storage class and bytes, whether or not
// they make a value; so that a row that cannot be read compares as well as one that can.
using RawRow = std::tuple<std::string, int, std::string>;
using RawRows = std::map<std::string, std::vector<RawRow>, std::less<>>;

RawRow ReadRawRow(sqlite3_stmt* row) {
  const int storage = sqlite3_column_type(row, 2);
  std::string bytes;
  if (storage == SQLITE_INTEGER) {
    bytes = std::to_string(sqlite3_column_int64(row, 2));
  } else if (storage == SQLITE_FLOAT) {
    const double value = sqlite3_column_double(row, 2);
    bytes.assign(reinterpret_cast<const char*>(&value), sizeof value);
  } else if (storage != SQLITE_NULL) {
    const auto* blob = static_cast<const char*>(sqlite3_column_blob(row, 2));
    bytes.assign(blob ? blob : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 2)));
  }
  return {ColumnText(row, 1), storage, std::move(bytes)};
}

// The rows of the keys held, as the file last saved holds them; empty when they cannot be read.
std::optional<RawRows> ReadRows(sqlite3* db, const Prefs::Keys& held) {
  Statement rows(db, "SELECT key, type, value FROM prefs");
  if (!rows.Prepared()) return std::nullopt;
  RawRows found;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(rows.Get())) == SQLITE_ROW) {
    if (sqlite3_column_type(rows.Get(), 0) != SQLITE_TEXT) continue;
    std::string key = ColumnText(rows.Get(), 0);
    if (held.contains(key)) found[std::move(key)].push_back(ReadRawRow(rows.Get()));
  }
  if (rc != SQLITE_DONE) return std::nullopt;
  for (auto& [key, list] : found) std::sort(list.begin(), list.end());
  return found;
}

// The same rows of a copy, read by a connection that cannot write to it; empty when it cannot be
// read so (a journal that would have to be rolled back, a link at its name).
std::optional<RawRows> ReadCopyRows(const std::string& copy, const Prefs::Keys& held) {
  std::string reason;
  const std::optional<std::string> sqlitePath = SqlitePath(copy, reason);
  if (!sqlitePath) return std::nullopt;
  sqlite3* db = nullptr;
  std::optional<RawRows> rows;
  if (sqlite3_open_v2(sqlitePath->c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr) ==
      SQLITE_OK) {
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    rows = ReadRows(db, held);
  }
  sqlite3_close(db);
  return rows;
}

// Whether copy, a file of its own, holds the rows of the keys held as the store's file does.
bool HoldsTheRows(sqlite3* db, const std::string& path, const std::string& copy, const Prefs::Keys& held) {
  if (SharesAFile(path, copy)) return false;
  const std::optional<RawRows> store = ReadRows(db, held);
  const std::optional<RawRows> kept = ReadCopyRows(copy, held);
  return store && kept && *store == *kept;
}

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

const char* TypeName(const Prefs::Value& value) {
  if (std::holds_alternative<int>(value)) return TYPE_INT;
  if (std::holds_alternative<float>(value)) return TYPE_FLOAT;
  return TYPE_STRING;
}

int BindValue(sqlite3_stmt* insert, const Prefs::Value& value) {
  if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int64(insert, 3, *number);
  if (const float* real = std::get_if<float>(&value)) return sqlite3_bind_double(insert, 3, *real);
  const auto& text = std::get<std::string>(value);
  return sqlite3_bind_text(insert, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

bool WriteValues(sqlite3* db, const Prefs::Values& values) {
  Statement insert(db, "INSERT INTO prefs (key, type, value) VALUES (?, ?, ?)");
  if (!insert.Prepared()) return false;
  for (const auto& [key, value] : values) {
    sqlite3_stmt* stmt = insert.Get();
    const bool bound =
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
        sqlite3_bind_text(stmt, 2, TypeName(value), -1, SQLITE_STATIC) == SQLITE_OK &&
        BindValue(stmt, value) == SQLITE_OK;
    if (!bound || sqlite3_step(stmt) != SQLITE_DONE) return false;
    sqlite3_reset(stmt);
  }
  return true;
}

}  // namespace

bool Prefs::Open(const std::string& path) {
  namespace fs = std::filesystem;
  Close();
  _lastMovedAside.clear();
  _openFailure.clear();
  std::error_code error;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, error);
  const bool existed = Exists(path);
  if (const std::string fault = FileFault(path); !fault.empty()) return Refuse(path, fault);
  Opened opened = TryOpen(path);
  if (opened.result == OpenResult::READY) {
    Adopt(path, opened.db, std::move(opened.values), std::move(opened.dropped));
    return true;
  }
  if (opened.result == OpenResult::UNAVAILABLE || !existed)
    return Refuse(path, "cannot open " + path + " (" + opened.reason + ")");
  _lastMovedAside = MoveAside(path);
  if (_lastMovedAside.empty())
    return Refuse(path, path + " is damaged (" + opened.reason + ") and cannot be moved aside");
  LogError("Prefs: " + path + " is damaged (" + opened.reason + "); moved it to " + _lastMovedAside +
           " and started an empty store");
  std::string reason;
  Opened fresh = files::PreparePrivate(path, &reason) ? TryOpen(path) : Unavailable(reason);
  if (fresh.result != OpenResult::READY)
    return Refuse(path, "cannot create " + path + " (" + fresh.reason + ")");
  Adopt(path, fresh.db, std::move(fresh.values));
  return false;
}

bool Prefs::Refuse(const std::string& path, const std::string& failure) {
  Adopt(path, nullptr, {});
  Detach(failure);
  return false;
}

void Prefs::Detach(const std::string& failure) {
  _openFailure = failure;
  LogError("Prefs: " + failure + "; the file is left as it is and the preferences are kept in memory only");
  sqlite3_close(_db);
  _db = nullptr;
}

Prefs::KeptCopy Prefs::KeepCopy(std::string_view tag, const Keys& held) {
  if (_db == nullptr) return {};
  // A store met again with what its latest copy holds (put back, left so by a run that ended
  // first, or failing at every start) has its copy: one more at every start would fill the disk.
  if (std::string newest = NewestCopy(_path, tag); !newest.empty()) {
    if (const std::string odd = NotRegularFile(newest); !odd.empty())
      LogWarning("Prefs: passed over " + odd + " as a copy: it is not a regular file");
    else if (HoldsTheRows(_db, _path, newest, held))
      return {.name = std::move(newest), .earlier = true};
  }
  std::string reason;
  std::string copy = CopyAside(_path, tag, reason);
  if (copy.empty()) Detach("cannot keep a copy of " + _path + " (" + reason + ")");
  return {.name = std::move(copy)};
}

bool Prefs::IsStoreFileName(std::string_view file, std::string_view name) {
  for (const std::string_view suffix : COMPANION_SUFFIXES) {
    if (name.ends_with(suffix)) {
      name.remove_suffix(suffix.size());
      break;
    }
  }
  return name == file || ParseCopyName(file, name).has_value();
}

void Prefs::OpenInMemory() {
  Close();
  _lastMovedAside.clear();
  _openFailure.clear();
  Adopt("", nullptr, {});
}

void Prefs::Close() {
  sqlite3_close(_db);
  _db = nullptr;
  _open = false;
  _path.clear();
  _values.clear();
}

bool Prefs::IsOpen() {
  return _open;
}
const std::string& Prefs::LastMovedAside() {
  return _lastMovedAside;
}
const std::string& Prefs::OpenFailure() {
  return _openFailure;
}

void Prefs::Adopt(const std::string& path, sqlite3* db, Values values, Keys unreadable) {
  _open = true;
  _path = path;
  _db = db;
  _values = std::move(values);
  _unreadable = std::move(unreadable);
}

bool Prefs::HeldUnreadable(std::string_view key) {
  return _unreadable.contains(key);
}

template <typename T>
T Prefs::Get(std::string_view key, T defaultValue) {
  const auto found = _values.find(key);
  if (found == _values.end()) return defaultValue;
  const T* value = std::get_if<T>(&found->second);
  return value ? *value : defaultValue;
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
  return Get(key, defaultValue);
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
  return Get(key, defaultValue);
}
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Get(key, std::string(defaultValue));
}

bool Prefs::Writable(std::string_view operation, std::string_view key) {
  if (!_open)
    LogWarning("Prefs: " + std::string(operation) + std::string(key) + " ignored, no store is open");
  return _open;
}

void Prefs::Set(std::string_view key, Value value) {
  if (Writable("a set of ", key)) _values.insert_or_assign(std::string(key), std::move(value));
}

void Prefs::SetInt(std::string_view key, int value) {
  Set(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    LogWarning("Prefs: NaN refused for " + std::string(key));
    return;
  }
  Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) {
  return _values.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
  if (!Writable("a delete of ", key)) return;
  const auto found = _values.find(key);
  if (found != _values.end()) _values.erase(found);
}

void Prefs::DeleteAll() {
  if (Writable("DeleteAll")) _values.clear();
}

bool Prefs::Save() {
  if (!Writable("Save")) return false;
  if (_db == nullptr) {
    // An in-memory store keeps its values for the run; a file store that could not be opened,
    // or had to let its file go, has nowhere to write them.
    if (!_path.empty()) LogError("Prefs: not saved (" + _openFailure + ")");
    return _path.empty();
  }
  // The whole table is rewritten in one transaction: either every change lands or none does.
  const bool written = Exec(_db, "BEGIN IMMEDIATE") && Exec(_db, "DELETE FROM prefs") &&
                       WriteValues(_db, _values) && Exec(_db, "COMMIT");
  if (written) return true;
  LogError("Prefs: saving " + _path + " failed: " + sqlite3_errmsg(_db));
  if (!sqlite3_get_autocommit(_db)) Exec(_db, "ROLLBACK");
  return false;
}

}  // namespace engine
