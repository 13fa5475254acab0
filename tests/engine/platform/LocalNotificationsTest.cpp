/*
 * Checks notification entries on their way between memory and a text file with one entry to a line
 * and tabs between the fields. Most tests change entries through one StoredNotifications and then
 * build another on the same path, which must read back what the first one wrote, even while the
 * first is still alive. Others prepare the text by hand and give it to Read, or put it in the file
 * before the object is built. The last test goes through the LocalNotifications service instead.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/Clock.h"
#include "engine/platform/LocalNotifications.h"
#include "support/FileStore.h"
#include "support/TestApp.h"

namespace engine::platform {
namespace {

using Entry = StoredNotifications::Entry;

class StoredNotificationsTest : public ::testing::Test {
 protected:
  // Members are initialised before this body runs, so the folder path is already known; the folder
  // must exist before a test writes a file into it.
  StoredNotificationsTest() { std::filesystem::create_directories(folder); }

  // A file that cannot be opened also gives an empty string, so an empty result does not tell an
  // emptied file from a missing one.
  std::string FileText() const {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  rootmire::test::TestApp test;
  // The folder is derived from the store and the file from the folder, so these members have to
  // stay in this order.
  rootmire::test::FileStore store{"Notifications"};
  std::filesystem::path folder = std::filesystem::path(store.path()).parent_path();
  std::filesystem::path file = folder / StoredNotifications::FILE_NAME;
};

TEST_F(StoredNotificationsTest, PlannedEntriesAreKeptPrivatelyAndReadByTheNextRun) {
  // The times below are compared exactly, which relies on the test's clock standing still while
  // the entries are planned. It reads 09:30:00, as 1500 seconds later is the logged 09:55:00.
  const DateTime now = Clock::UtcNow();
  {
    StoredNotifications notifications(file.string());
    EXPECT_EQ(
        notifications.ScheduleLocalNotification(1500, "Rootmire", "Lives restored!", "Lives restored!", ""),
        1);
    // A tab or a newline inside a text would break the line format, so each is stored as a space:
    // "Come\tback\n" is read back as "Come back " with a space at its end.
    EXPECT_EQ(notifications.ScheduleLocalNotification(86400, "Rootmire", "Come\tback\n", "Come back", "x"),
              2);
  }
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask keeps the nine permission bits; 0600 lets the owner read and write and gives the
  // others nothing.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_TRUE(test.log().Contains("Notification 1 planned for 2026-03-14 09:55:00 UTC: Lives restored!"));

  // The first object is gone by now, so these entries can come from the file alone.
  StoredNotifications next(file.string());
  const std::vector<Entry> expected{
      {1, now.AddSeconds(1500), "Rootmire", "Lives restored!", "Lives restored!", ""},
      {2, now.AddSeconds(86400), "Rootmire", "Come back ", "Come back", "x"},
  };
  EXPECT_EQ(next.entries(), expected);
  // Ids go on, so that a stored id never names a newer entry.
  EXPECT_EQ(next.ScheduleLocalNotification(60, "Rootmire", "a", "a", ""), 3);
}

TEST_F(StoredNotificationsTest, CancellingRemovesTheEntriesFromTheFile) {
  StoredNotifications notifications(file.string());
  const int first = notifications.ScheduleLocalNotification(60, "Rootmire", "a", "a", "");
  notifications.ScheduleLocalNotification(120, "Rootmire", "b", "b", "");

  notifications.CancelLocalNotification(first);
  notifications.CancelLocalNotification(99);  // unknown: nothing happens
  ASSERT_EQ(StoredNotifications(file.string()).entries().size(), 1u);
  EXPECT_TRUE(test.log().Contains("Notification 1 cancelled"));

  notifications.CancelAllLocalNotifications();
  EXPECT_TRUE(StoredNotifications(file.string()).entries().empty());
  EXPECT_EQ(FileText(), "");
}

TEST_F(StoredNotificationsTest, UnreadableLinesAreDroppedAlone) {
  // Six of these eight lines are bad: one without fields, three with an id that is zero, negative
  // or too large for an int, one with an unreadable time and one with too few fields. The tab that
  // ends a good line stands before an empty sixth field, so it counts.
  const std::string text =
      "1\t2026-03-15 09:30:00\tRootmire\tkept\tkept\t\n"
      "garbage\n"
      "0\t2026-03-15 09:30:00\tRootmire\tzero id\tx\t\n"
      "-4\t2026-03-15 09:30:00\tRootmire\tnegative id\tx\t\n"
      "99999999999\t2026-03-15 09:30:00\tRootmire\thuge id\tx\t\n"
      "5\tyesterday\tRootmire\tbad time\tx\t\n"
      "6\t2026-03-15 09:30:00\ttoo few fields\n"
      "2147483647\t2026-03-16 09:30:00\tRootmire\tlast id\tx\t\n";
  const std::vector<Entry> entries = StoredNotifications::Read(text);
  EXPECT_EQ(test.log().Count("Notification entries unreadable, dropped: 6, the first \"garbage\""), 1);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].subtitle, "kept");
  EXPECT_EQ(entries[1].id, 2147483647);
  EXPECT_EQ(StoredNotifications::Read(StoredNotifications::Format(entries)), entries);

  std::ofstream(file) << text;
  // The ids 1 and 2147483647 are taken, and counting on from the larger one would overflow an int.
  StoredNotifications notifications(file.string());
  // After the largest id the count starts again at the first free one.
  EXPECT_EQ(notifications.ScheduleLocalNotification(60, "Rootmire", "a", "a", ""), 2);
}

TEST_F(StoredNotificationsTest, AFileOfManyBadLinesMakesOneLogLineWithoutItsControlCharacters) {
  std::string text;
  for (int i = 0; i < 10000; ++i) text += "\x1b[2J\rgarbage " + std::to_string(i) + "\n";
  // Cleared so that the single line counted below can come only from this Read.
  test.log().Clear();
  EXPECT_TRUE(StoredNotifications::Read(text).empty());
  ASSERT_EQ(test.log().lines().size(), 1u);
  const std::string& line = test.log().lines()[0].message;
  EXPECT_EQ(line, "Notification entries unreadable, dropped: 10000, the first \"\\x1b[2J\\x0dgarbage 0\"");
}

// A text with a carriage return (a file edited elsewhere, lines ended by CR LF) stays as it is.
TEST_F(StoredNotificationsTest, ARewriteKeepsTheEntriesItReadAsTheyWere) {
  // The subtitle holds a carriage return, and the last field ends in one, as lines are split at
  // the newline alone. Cancelling entry 2 rewrites the file, and this line must come back byte for
  // byte.
  const std::string kept = "1\t2026-03-15 09:30:00\tRootmire\ttwo\rparts\tticker\textra\r\n";
  std::ofstream(file, std::ios::binary) << kept << "2\t2026-03-16 09:30:00\tRootmire\tb\tb\t\n";
  StoredNotifications notifications(file.string());
  ASSERT_EQ(notifications.entries().size(), 2u);
  EXPECT_EQ(notifications.entries()[0].subtitle, "two\rparts");
  notifications.CancelLocalNotification(2);
  EXPECT_EQ(FileText(), kept);

  notifications.ScheduleLocalNotification(60, "Rootmire", "a\rb", "a", "");
  EXPECT_EQ(StoredNotifications(file.string()).entries().back().subtitle, "a\rb");
}

TEST_F(StoredNotificationsTest, ALinkUnderTheFileNameIsNeitherReadNorFollowed) {
  const std::filesystem::path target = folder / "elsewhere.txt";
  std::ofstream(target) << "1\t2026-03-15 09:30:00\tRootmire\tplanted\tx\t\n";
  std::filesystem::create_symlink(target, file);

  StoredNotifications notifications(file.string());
  EXPECT_TRUE(notifications.entries().empty());
  notifications.ScheduleLocalNotification(60, "Rootmire", "a", "a", "");

  std::ifstream in(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
            "1\t2026-03-15 09:30:00\tRootmire\tplanted\tx\t\n");
  // A write through the link would have changed the target's text, checked above; here the name
  // itself must no longer be a link.
  EXPECT_FALSE(std::filesystem::is_symlink(file));
}

TEST(LocalNotifications, WithoutADataFolderTheEntriesLiveInMemory) {
  rootmire::test::TestApp test;
  LocalNotifications& service = LocalNotifications::Get();
  EXPECT_EQ(service.ScheduleLocalNotification(60, "Rootmire", "a", "a", ""), 1);
  service.CancelAllLocalNotifications();
  EXPECT_TRUE(test.log().Contains("All notifications cancelled"));
}

}  // namespace
}  // namespace engine::platform
