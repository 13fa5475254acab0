#include "engine/Prefs.h"

#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"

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

// Busy, locked, short of memory, read-only or failing input/output: the file may well be sound,
// so it is left where it is. Anything else means the file is not a usable store.
OpenResult Classify(int rc) {
  switch (rc & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
      return OpenResult::UNAVAILABLE;
    default:
      return OpenResult::DAMAGED;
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

Opened CheckIntegrity(sqlite3* db) {
  Statement check(db, "PRAGMA integrity_check");
  if (!check.Prepared()) return Failure(db, check.PrepareCode());
  const int rc = sqlite3_step(check.Get());
  if (rc != SQLITE_ROW) return Failure(db, rc);
  const std::string verdict = ColumnText(check.Get(), 0);
  if (verdict != "ok") return Damaged("integrity check: " + verdict);
  return {};
}

// An empty database gets the table; any other layout is not ours.
Opened CheckSchema(sqlite3* db) {
  Statement columns(db, "PRAGMA table_info(prefs)");
  if (!columns.Prepared()) return Failure(db, columns.PrepareCode());
  std::vector<std::string> names;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(columns.Get())) == SQLITE_ROW) names.push_back(ColumnText(columns.Get(), 1));
  if (rc != SQLITE_DONE) return Failure(db, rc);
  if (names == std::vector<std::string>{"key", "type", "value"}) return {};
  if (!names.empty()) return Damaged("the prefs table has other columns");

  Statement objects(db, "SELECT count(*) FROM sqlite_master");
  if (!objects.Prepared()) return Failure(db, objects.PrepareCode());
  rc = sqlite3_step(objects.Get());
  if (rc != SQLITE_ROW) return Failure(db, rc);
  if (sqlite3_column_int64(objects.Get(), 0) != 0) return Damaged("no prefs table among other tables");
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

Opened ReadValues(sqlite3* db) {
  Statement rows(db, "SELECT key, type, value FROM prefs");
  if (!rows.Prepared()) return Failure(db, rows.PrepareCode());
  Opened opened;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(rows.Get())) == SQLITE_ROW) {
    if (sqlite3_column_type(rows.Get(), 0) != SQLITE_TEXT) return Damaged("a key that is not a text");
    std::string key = ColumnText(rows.Get(), 0);
    auto value = ReadValue(rows.Get());
    if (!value) return Damaged("the key \"" + key + "\" holds no valid value");
    if (!opened.values.emplace(std::move(key), std::move(*value)).second)
      return Damaged("a key stored twice");
  }
  if (rc != SQLITE_DONE) return Failure(db, rc);
  return opened;
}

// Opens the file and reads the whole store; on any failure the connection is closed again.
Opened TryOpen(const std::string& path) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Opened opened;
  if (rc != SQLITE_OK) {
    opened = Refused(Classify(rc), db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  } else {
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    for (auto step : {CheckIntegrity, CheckSchema, ReadValues}) {
      opened = step(db);
      if (opened.result != OpenResult::READY) break;
    }
  }
  if (opened.result == OpenResult::READY) {
    opened.db = db;
  } else {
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

// Moves the file to a time-stamped name that no file has yet; answers the new name, or empty when
// it could not be moved. SQLite has already dealt with any journal beside the file when it
// opened it, so the file alone holds what is left.
std::string MoveAside(const std::string& path) {
  namespace fs = std::filesystem;
  const std::string base = path + ".damaged-" + FileTimeStamp();
  std::string aside = base;
  std::error_code error;
  for (int attempt = 2; fs::exists(aside, error); ++attempt) {
    if (attempt > MAX_ASIDE_ATTEMPTS) return {};
    aside = base + "-" + std::to_string(attempt);
  }
  fs::rename(path, aside, error);
  return error ? std::string() : aside;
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
  std::error_code error;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, error);
  const bool existed = fs::exists(path, error);
  if (existed && !fs::is_regular_file(path, error)) {
    LogError("Prefs: " + path + " is not a file; the preferences are kept in memory only");
    Adopt(path, nullptr, {});
    return false;
  }
  Opened opened = TryOpen(path);
  if (opened.result == OpenResult::READY) {
    Adopt(path, opened.db, std::move(opened.values));
    return true;
  }
  if (opened.result == OpenResult::UNAVAILABLE || !existed) {
    LogError("Prefs: cannot use " + path + " (" + opened.reason +
             "); the preferences are kept in memory only");
    Adopt(path, nullptr, {});
    return false;
  }
  _lastMovedAside = MoveAside(path);
  if (_lastMovedAside.empty()) {
    LogError("Prefs: " + path + " is damaged (" + opened.reason +
             ") and cannot be moved aside; the preferences are kept in memory only");
    Adopt(path, nullptr, {});
    return false;
  }
  LogError("Prefs: " + path + " is damaged (" + opened.reason + "); moved it to " + _lastMovedAside +
           " and started an empty store");
  Opened fresh = TryOpen(path);
  if (fresh.result == OpenResult::READY) {
    Adopt(path, fresh.db, std::move(fresh.values));
  } else {
    LogError("Prefs: cannot create " + path + " (" + fresh.reason +
             "); the preferences are kept in memory only");
    Adopt(path, nullptr, {});
  }
  return false;
}

void Prefs::OpenInMemory() {
  Close();
  _lastMovedAside.clear();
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

void Prefs::Adopt(const std::string& path, sqlite3* db, Values values) {
  _open = true;
  _path = path;
  _db = db;
  _values = std::move(values);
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
    // An in-memory store keeps its values for the run; a file store that could not be opened
    // has nowhere to write them.
    if (!_path.empty()) LogError("Prefs: not saved, " + _path + " could not be opened");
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
