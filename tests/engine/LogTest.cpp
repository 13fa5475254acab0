/*
 * Checks the log's text escaping and its file. QuoteForLog is tested on its own with a table of
 * inputs, and LogFileTest then writes real messages into a folder made for each test and reads the
 * bytes back. Messages go out to the file, to stderr and to a sink, with control characters and
 * broken UTF-8 escaped so that one message stays on one line.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Reset.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as written, so that sizes and line ends can be compared exactly.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Quotes and backslashes get a backslash, control bytes become \x and two hex digits, and
// well-formed UTF-8 passes unchanged. Some literals are split in two because a hex escape in C++
// takes in all hex digits that follow: without the split, the 2 of "2J" would become part of the
// escape.
TEST(LogQuote, QuotesOutsideTextOnOneLine) {
  const struct {
    std::string text;
    std::string quoted;
  } cases[] = {
      {"PACK;PLANT_2,SUNFLOWER", "\"PACK;PLANT_2,SUNFLOWER\""},
      {"", "\"\""},
      {"two\nlines\r", "\"two\\x0alines\\x0d\""},
      {"say \"hi\" \\ bye", "\"say \\\"hi\\\" \\\\ bye\""},
      {"\xe8\x8a\xb1", "\"\xe8\x8a\xb1\""},
      // The C1 controls U+0080 to U+009F, the one-character escape U+009B among them, but not the
      // bytes 80 to 9F inside other characters (U+00A0, U+201B).
      {"csi \xc2\x9b"
       "2J",
       "\"csi \\xc2\\x9b2J\""},
      {"\xc2\x80\xc2\x9f", "\"\\xc2\\x80\\xc2\\x9f\""},
      {"\xc2\xa0\xe2\x80\x9b\xe2\x82\xac", "\"\xc2\xa0\xe2\x80\x9b\xe2\x82\xac\""},
      // A byte that starts no well-formed sequence, each escaped alone: a raw CSI, stray
      // continuations, a byte no sequence has, a lead at the end, a cut sequence, an overlong form
      // and a surrogate.
      {"csi \x9b"
       "2J",
       "\"csi \\x9b2J\""},
      {"\x80\xbf\xff\xc2", "\"\\x80\\xbf\\xff\\xc2\""},
      {"\xe2\x82"
       "a",
       "\"\\xe2\\x82a\""},
      {"\xc0\xaf\xed\xa0\x80", "\"\\xc0\\xaf\\xed\\xa0\\x80\""},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::QuoteForLog(c.text), c.quoted);
}

TEST(LogQuote, CutsLongTextNeverInsideACharacter) {
  const std::string record(1'000'000, '|');
  EXPECT_EQ(engine::QuoteForLog(record),
            "\"" + std::string(engine::MAX_QUOTED_LENGTH, '|') + "\" (cut, 1000000 bytes in all)");
  // A three-byte character straddles the cut: it goes whole.
  const std::string text = std::string(engine::MAX_QUOTED_LENGTH - 1, 'a') + "\xe8\x8a\xb1" + "tail";
  // The character begins one byte before the limit and needs three, so the cut moves back to
  // before it. The size named is that of the whole text: (limit - 1) + 3 + 4 bytes.
  EXPECT_EQ(engine::QuoteForLog(text), "\"" + std::string(engine::MAX_QUOTED_LENGTH - 1, 'a') + "\" (cut, " +
                                           std::to_string(text.size()) + " bytes in all)");
}

class LogFileTest : public ::testing::Test {
 protected:
  // Process id and test name make the folder unique, so tests running side by side do not share
  // files. A folder left by an earlier run is removed first, because old content would spoil the
  // comparisons.
  void SetUp() override {
    engine::ResetRunState();
    engine::SetLogToStderr(false);
    folder = fs::temp_directory_path() / ("rootmire-log-" + std::to_string(getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    file = folder / "rootmire.log";
  }
  void TearDown() override {
    engine::SetLogFile("");
    // Stderr output is a setting of the whole process, so it is turned back on for the tests that
    // follow.
    engine::SetLogToStderr(true);
    fs::remove_all(folder);
  }

  fs::path folder;
  fs::path file;
};

TEST_F(LogFileTest, TheFileIsPrivateAndHoldsEveryMessage) {
  ASSERT_TRUE(engine::SetLogFile(file.string()));
  engine::Log("first");
  engine::LogError("second");
  engine::SetLogFile("");
  // The mask keeps only the read, write and execute bits; of these just the owner's read and write
  // may be set.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  const std::string text = ReadBytes(file);
  EXPECT_NE(text.find("[info] first\n"), std::string::npos);
  EXPECT_NE(text.find("[error] second\n"), std::string::npos);
}

TEST_F(LogFileTest, AControlCharacterInAMessageIsWrittenEscapedOnTheMessagesLine) {
  ASSERT_TRUE(engine::SetLogFile(file.string()));
  engine::SetLogToStderr(true);
  testing::internal::CaptureStderr();
  engine::LogWarning("read \"a\rb\x1b[2Jc\n\x7f\"");
  const std::string said = testing::internal::GetCapturedStderr();
  engine::SetLogFile("");
  const std::string line = "[warning] read \"a\\x0db\\x1b[2Jc\\x0a\\x7f\"\n";
  EXPECT_EQ(said, line);
  const std::string text = ReadBytes(file);
  // Only the end is compared, as the line in the file may have something before the level, while
  // stderr has to match in full.
  EXPECT_TRUE(text.ends_with(line)) << text;
  // The newline inside the message was escaped, so the only real one is the one that ends the
  // line.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
}

TEST_F(LogFileTest, AC1ControlOrABrokenCharacterInAMessageIsWrittenEscapedAsTheC0OnesAre) {
  std::vector<std::string> lines;
  engine::SetLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  engine::LogWarning(
      "key \xc2\x9b"
      "31m\xc2\x85 \x9b"
      "2J");
  // The sink gets the text without the level in front, but already escaped. The two-byte controls
  // become two escapes each, the stray byte 9b one.
  EXPECT_EQ(lines, std::vector<std::string>{"key \\xc2\\x9b31m\\xc2\\x85 \\x9b2J"});
}

// Opening must fail rather than write through the link, and a later message must leave the
// target's content as it was.
TEST_F(LogFileTest, ALinkPlantedUnderTheNameIsNotFollowed) {
  const fs::path target = folder / "elsewhere";
  std::ofstream(target) << "precious";
  fs::create_symlink(target, file);
  EXPECT_FALSE(engine::SetLogFile(file.string()));
  engine::Log("a message");
  EXPECT_EQ(ReadBytes(target), "precious");
}

TEST_F(LogFileTest, TheFileIsRotatedAtItsBoundKeepingTheLastFew) {
  ASSERT_TRUE(engine::SetLogFile(file.string()));
  const std::string message(1000, 'm');
  // Over 6 million bytes go in, while four files of 1 MiB hold about 4.2 million, so the oldest
  // messages have to be lost.
  for (int i = 0; i < 6000; ++i) engine::Log(message + std::to_string(i));
  engine::Log(std::string(1'000'000, 'x'));  // one line can pass no bound by much
  engine::Log("the last one");
  engine::SetLogFile("");

  const std::uintmax_t bound = 1 << 20;
  for (const char* name : {"rootmire.log", "rootmire.log.1", "rootmire.log.2", "rootmire.log.3"}) {
    ASSERT_TRUE(fs::exists(folder / name)) << name;
    EXPECT_LE(fs::file_size(folder / name), bound) << name;
  }
  EXPECT_FALSE(fs::exists(folder / "rootmire.log.4"));
  // Oldest first, the kept files hold the last messages in order; the first ones went.
  const std::string kept = ReadBytes(folder / "rootmire.log.3") + ReadBytes(folder / "rootmire.log.2") +
                           ReadBytes(folder / "rootmire.log.1") + ReadBytes(file);
  // find answers npos, the largest value, for a missing text, so this also fails if message 3000
  // was lost.
  EXPECT_LT(kept.find("m3000\n"), kept.find("m5999\n"));
  EXPECT_LT(kept.find("m5999\n"), kept.find("the last one"));
  // Only message 0 has its digit directly after an m and before the newline; message 10, say, ends
  // in "m10".
  EXPECT_EQ(kept.find("m0\n"), std::string::npos);
}

}  // namespace
