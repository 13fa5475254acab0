#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Reset.h"

namespace engine::platform {

// The device's local notifications: planned to show after a number of seconds, each named by
// the id the service answers, and cancelled by id or all at once. The desktop's service
// (StoredNotifications) keeps the planned entries in the data folder and logs them; tests
// install fakes.
class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;

  virtual int ScheduleLocalNotification(std::int64_t seconds, const std::string& title,
                                        const std::string& subtitle, const std::string& tickerText,
                                        const std::string& extraData) = 0;
  virtual void CancelLocalNotification(int id) = 0;
  virtual void CancelAllLocalNotifications() = 0;

  // The installed service; the desktop's, made on first use over the data folder's file, when
  // none was installed.
  static LocalNotifications& Get();
  static void Install(std::unique_ptr<LocalNotifications> notifications);

 private:
  static inline std::unique_ptr<LocalNotifications> _installed;
  static inline const bool _reset = OnReset([] { _installed.reset(); });
};

// Planned notifications as entries of a file (one a line), so that the ids go on from one run to
// the next and a later run can cancel what an earlier one planned. Without a file the entries
// live in memory. Every change rewrites the file whole, privately, never through a link.
class StoredNotifications final : public LocalNotifications {
 public:
  static constexpr const char* FILE_NAME = "notifications.txt";

  struct Entry {
    int id = 0;
    DateTime due;  // UTC
    std::string title;
    std::string subtitle;
    std::string tickerText;
    std::string extraData;
    bool operator==(const Entry&) const = default;
  };

  // path: the file; empty keeps the entries in memory only. Entries a file already holds are read.
  explicit StoredNotifications(std::string path);

  int ScheduleLocalNotification(std::int64_t seconds, const std::string& title, const std::string& subtitle,
                                const std::string& tickerText, const std::string& extraData) override;
  void CancelLocalNotification(int id) override;
  void CancelAllLocalNotifications() override;

  const std::vector<Entry>& entries() const { return _entries; }

  // One entry a line, its fields separated by tabs: id, due moment, title, subtitle, ticker text,
  // extra data. Tabs and line feeds inside a text are written as blanks; every other character (a
  // carriage return too) is kept as it is, so that a rewrite keeps every entry it read.
  static std::string Format(const std::vector<Entry>& entries);
  // Lines that do not have that form are left out; one log line counts them.
  static std::vector<Entry> Read(const std::string& text);

 private:
  void Store() const;

  std::string _path;
  std::vector<Entry> _entries;
  int _lastId = 0;
};

}  // namespace engine::platform
