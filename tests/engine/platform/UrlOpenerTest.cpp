/*
 * Checks which strings count as web addresses and how such an address is handed to an outside
 * program. Parse is tested by itself with a table of texts. The opener then runs a small shell
 * script that leaves its arguments in a file, and the tests call WaitForPrograms before they look
 * for that file, as the program runs on its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/platform/UrlOpener.h"
#include "engine/platform/WebAddress.h"
#include "support/FileStore.h"
#include "support/TestApp.h"

namespace engine::platform {
namespace {

TEST(WebAddress, ReadsOnlyHttpAndHttpsAddressesWithAHost) {
  struct Case {
    const char* text;
    std::optional<WebAddress> expected;
  };
  const Case cases[] = {
      {"https://play.example.org/store/apps?id=rootmire", WebAddress{"https", "play.example.org"}},
      {"HTTP://Example.ORG:8080/path", WebAddress{"http", "example.org:8080"}},
      {"https://user@scores.example.org/", WebAddress{"https", "scores.example.org"}},
      {"https://example.org?q=1", WebAddress{"https", "example.org"}},
      {"ftp://example.org/file", std::nullopt},
      {"file:///etc/passwd", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
      {"market://details?id=rootmire", std::nullopt},
      {"https://", std::nullopt},
      {"https:///path", std::nullopt},
      {"https://:443/", std::nullopt},
      {"https://exa mple.org/", std::nullopt},
      {"https://example.org/\n--new-window", std::nullopt},
      {"example.org", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<WebAddress> address = WebAddress::Parse(c.text);
    ASSERT_EQ(address.has_value(), c.expected.has_value());
    if (!address) continue;
    EXPECT_EQ(address->scheme, c.expected->scheme);
    EXPECT_EQ(address->host, c.expected->host);
  }
  // The 20 characters in front put the text over MAX_LENGTH, and nothing else in it is a reason to
  // refuse it.
  EXPECT_FALSE(WebAddress::Parse("https://example.org/" + std::string(WebAddress::MAX_LENGTH, 'a')));
}

// The opener program replaced by a script that writes down the arguments it was given.
class XdgUrlOpenerTest : public ::testing::Test {
 protected:
  XdgUrlOpenerTest() {
    std::filesystem::create_directories(folder);
    // The number of arguments comes first, then each on a line of its own, so a split address
    // would show as a count above 1. The file lies beside the script, where Arguments() looks.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.args\"\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  }

  std::string Arguments() {
    std::ifstream file(script.string() + ".args");
    return {std::istreambuf_iterator<char>(file), {}};
  }

  rootmire::test::TestApp test;
  rootmire::test::FileStore store{"UrlOpener"};
  std::filesystem::path folder = std::filesystem::path(store.path()).parent_path();
  std::filesystem::path script = folder / "opener";
  XdgUrlOpener opener{script.string()};
};

TEST_F(XdgUrlOpenerTest, HandsTheWholeAddressToTheProgramAsOneArgument) {
  const std::filesystem::path planted = folder / "planted";
  // Taken as shell text, the semicolon would end the command and the touch after it would create
  // the planted file, with ${IFS} serving as the space.
  const std::string url = "https://example.org/a;touch${IFS}" + planted.string() + "&b=$(id)|`id`'\"*";

  ASSERT_TRUE(opener.OpenURL(url));
  opener.WaitForPrograms();

  EXPECT_EQ(Arguments(), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists(planted));
}

TEST_F(XdgUrlOpenerTest, RefusesAnythingButAWebAddress) {
  EXPECT_FALSE(opener.OpenURL("file:///etc/passwd"));
  EXPECT_FALSE(opener.OpenURL("--help"));
  // A program started in spite of the refusal might not have written its file yet, and the next
  // check would then pass too early.
  opener.WaitForPrograms();
  EXPECT_FALSE(std::filesystem::exists(script.string() + ".args"));
  EXPECT_TRUE(test.log().Contains(LogLevel::WARNING, "Not a web address, not opened: file:///etc/passwd"));
}

TEST_F(XdgUrlOpenerTest, AMissingProgramIsReportedAsAFailure) {
  XdgUrlOpener missing((folder / "no-such-opener").string());
  // The address itself is a good one, so the false result comes from the program that cannot be
  // started.
  EXPECT_FALSE(missing.OpenURL("https://example.org/"));
  EXPECT_TRUE(test.log().Contains(LogLevel::WARNING, "Cannot start"));
}

}  // namespace
}  // namespace engine::platform
