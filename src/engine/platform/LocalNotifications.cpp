/*
 * Plans notifications as entries of a list in memory and mirrors that list to a text file. At
 * construction the file is read line by line into entries; after that the list leads and the file
 * only follows. Scheduling and cancelling change the list first and then have Store rewrite the
 * file from it. An entry stays in the list until it is cancelled, even when its due moment has
 * passed.
 */
#include "engine/platform/LocalNotifications.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace engine::platform {

namespace {

constexpr char FIELD_SEPARATOR = '\t';
constexpr char LINE_END = '\n';
// The id, the due moment and four texts. This must match what Format writes, or ReadEntry would
// drop every line.
constexpr std::size_t FIELD_COUNT = 6;

// Only the two separators would change what the file says; every other character is kept.
std::string OneField(std::string text) {
  // One blank replaces one separator, so "A\tB" becomes "A B". A tab left in would give the line a
  // seventh field, and ReadEntry would refuse it.
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == FIELD_SEPARATOR || c == LINE_END; }, ' ');
  return text;
}

// The whole file; empty when it is absent or cannot be read as the game's own file.
std::string ReadEntries(const std::string& path) {
  std::error_code absent;
  // The link itself is looked at, not its target: a link that leads nowhere still counts as
  // present and goes on to ReadPrivate. A file that is simply absent, as on a first run, gives no
  // warning.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, absent))) return {};
  std::string text;
  if (std::string error; !files::ReadPrivate(path, text, &error)) {
    LogWarning("Cannot read " + path + ": " + error);
    return {};
  }
  return text;
}

std::optional<StoredNotifications::Entry> ReadEntry(const std::string& line) {
  const std::vector<std::string> fields = text::Split(line, FIELD_SEPARATOR);
  if (fields.size() != FIELD_COUNT) return std::nullopt;
  const std::optional<int> id = text::ParseInt(fields[0]);
  const std::optional<DateTime> due = DateTime::Parse(fields[1]);
  // Ids are given from 1 upwards, so zero or a negative number cannot come from
  // ScheduleLocalNotification.
  if (!id || *id <= 0 || !due) return std::nullopt;
  return StoredNotifications::Entry{*id, *due, fields[2], fields[3], fields[4], fields[5]};
}

}  // namespace

LocalNotifications& LocalNotifications::Get() {
  if (!_installed) {
    const std::string& folder = Application::persistentDataPath;
    // The folder is tested first because joining an empty one with the file name would give a path
    // relative to the working directory.
    _installed = std::make_unique<StoredNotifications>(
        folder.empty() ? "" : (std::filesystem::path(folder) / StoredNotifications::FILE_NAME).string());
  }
  return *_installed;
}

void LocalNotifications::Install(std::unique_ptr<LocalNotifications> notifications) {
  _installed = std::move(notifications);
}

StoredNotifications::StoredNotifications(std::string path) : _path(std::move(path)) {
  if (_path.empty()) return;
  _entries = Read(ReadEntries(_path));
  // With ids 3 and 7 in the file, the next notification gets 8.
  for (const Entry& entry : _entries) _lastId = std::max(_lastId, entry.id);
}

int StoredNotifications::ScheduleLocalNotification(std::int64_t seconds, const std::string& title,
                                                   const std::string& subtitle, const std::string& tickerText,
                                                   const std::string& extraData) {
  // Ids go up from the last one given; after the largest they start again at the first free one.
  int id = _lastId < INT_MAX ? _lastId + 1 : 1;
  // The largest id is tested before adding, since going past it would overflow. With the last id
  // at INT_MAX and entries 1 and 2 still planned, the search tries 1, then 2, and settles on 3.
  while (std::any_of(_entries.begin(), _entries.end(), [id](const Entry& e) { return e.id == id; })) {
    id = id < INT_MAX ? id + 1 : 1;
  }
  _lastId = id;
  const DateTime due = Clock::UtcNow().AddSeconds(static_cast<double>(seconds));
  // The texts are cleaned here already, so that the entry in memory holds the same texts a later
  // run will read back.
  _entries.push_back(
      {id, due, OneField(title), OneField(subtitle), OneField(tickerText), OneField(extraData)});
  Log("Notification " + std::to_string(id) + " planned for " + due.ToString() + " UTC: " + subtitle);
  Store();
  return id;
}

void StoredNotifications::CancelLocalNotification(int id) {
  // An unknown id changes nothing, so it costs neither a log line nor a write.
  if (std::erase_if(_entries, [id](const Entry& e) { return e.id == id; }) == 0) return;
  Log("Notification " + std::to_string(id) + " cancelled");
  Store();
}

void StoredNotifications::CancelAllLocalNotifications() {
  const bool had = !_entries.empty();
  _entries.clear();
  if (!had) return;
  Log("All notifications cancelled");
  Store();
}

void StoredNotifications::Store() const {
  if (_path.empty()) return;
  // A failed write is only logged and the list keeps its change. The next change writes the whole
  // list again, this one included.
  if (std::string error; !files::WriteWhole(_path, Format(_entries), files::Access::PRIVATE, &error)) {
    LogWarning("Cannot write " + _path + ": " + error);
  }
}

std::string StoredNotifications::Format(const std::vector<Entry>& entries) {
  std::string text;
  for (const Entry& e : entries) {
    text += std::to_string(e.id) + FIELD_SEPARATOR + e.due.ToString();
    for (const std::string* field : {&e.title, &e.subtitle, &e.tickerText, &e.extraData}) {
      // Format can be called with entries that did not come through scheduling, so the texts are
      // cleaned here too.
      text += FIELD_SEPARATOR + OneField(*field);
    }
    text += LINE_END;
  }
  return text;
}

std::vector<StoredNotifications::Entry> StoredNotifications::Read(const std::string& text) {
  std::vector<Entry> entries;
  std::vector<std::string> lines = text::Split(text, LINE_END);
  // Format ends every line with a line feed, so the split can leave an empty piece after the last
  // one. Without this it would count as a bad line.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  // However many lines are bad, one log line says so.
  int dropped = 0;
  std::string first;
  for (const std::string& line : lines) {
    if (std::optional<Entry> entry = ReadEntry(line)) {
      entries.push_back(std::move(*entry));
    } else if (dropped++ == 0) {
      first = line;
    }
  }
  if (dropped > 0) {
    LogWarning("Notification entries unreadable, dropped: " + std::to_string(dropped) + ", the first " +
               QuoteForLog(first));
  }
  return entries;
}

}  // namespace engine::platform
