#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace rootmire {
namespace {

CommandLineResult Parse(const std::vector<std::string>& arguments) {
  return ParseCommandLine(arguments);
}

TEST(CommandLine, WithoutOptionsOpensTheDefaultWindow) {
  const CommandLineResult result = Parse({});
  ASSERT_TRUE(result.ok());
  EXPECT_FALSE(result.options.headless);
  EXPECT_EQ(result.options.frames, 0);
  EXPECT_EQ(result.options.width, 1280);
  EXPECT_EQ(result.options.height, 720);
  EXPECT_FALSE(result.options.seed.has_value());
  EXPECT_FALSE(result.options.videoAds.has_value());
}

TEST(CommandLine, ReadsEveryOption) {
  const CommandLineResult result =
      Parse({"--headless", "--frames", "120", "--screenshot", "out.png", "--seed=7", "--data-dir", "/tmp/rm",
             "--size", "1024x768", "--fullscreen", "--debug", "--video-ads", "skipped"});
  ASSERT_TRUE(result.ok()) << result.error;
  const CommandLineOptions& o = result.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 120);
  EXPECT_EQ(o.screenshot, "out.png");
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.dataDir, "/tmp/rm");
  EXPECT_EQ(o.width, 1024);
  EXPECT_EQ(o.height, 768);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_TRUE(o.debug);
  EXPECT_EQ(o.videoAds, engine::platform::SHOW_RESULT::SKIPPED);
  EXPECT_FALSE(o.help);
}

TEST(CommandLine, HeadlessRunsHaveAFrameCountOfTheirOwn) {
  const CommandLineResult result = Parse({"--headless", "--screenshot", "out.png"});
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.options.frames, CommandLineOptions::HEADLESS_DEFAULT_FRAMES);
}

TEST(CommandLine, RejectsWhatItCannotUse) {
  const struct {
    std::vector<std::string> arguments;
    std::string error;
  } cases[] = {
      {{"--bogus", "3"}, "unknown option \"--bogus\""},
      {{"-h"}, "unknown option \"-h\""},
      {{"--frames"}, "--frames needs a value: N"},
      {{"--frames", "0"}, "bad value \"0\" for --frames N"},
      {{"--frames", "12x"}, "bad value \"12x\" for --frames N"},
      {{"--frames", " 3"}, "bad value \" 3\" for --frames N"},
      {{"--seed", "-1"}, "bad value \"-1\" for --seed N"},
      {{"--video-ads", "watched"}, "bad value \"watched\" for --video-ads END"},
      {{"--size", "1280"}, "bad value \"1280\" for --size WxH"},
      {{"--size", "10x10"}, "bad value \"10x10\" for --size WxH"},
      {{"--size", "1280x720x3"}, "bad value \"1280x720x3\" for --size WxH"},
      {{"--data-dir="}, "bad value \"\" for --data-dir DIR"},
      {{"--debug=yes"}, "--debug takes no value"},
      {{"--frames", "10", "--screenshot", "out.png"}, ""},
      {{"--screenshot", "out.png"}, "--screenshot needs --frames N in a window"},
  };
  for (const auto& c : cases) EXPECT_EQ(Parse(c.arguments).error, c.error) << c.arguments[0];
}

TEST(CommandLine, UsageListsEveryOption) {
  const std::string usage = CommandLineUsage();
  for (const char* option : {"--headless", "--frames N", "--screenshot FILE", "--seed N", "--data-dir DIR",
                             "--size WxH", "--fullscreen", "--debug", "--help"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
  EXPECT_TRUE(Parse({"--help"}).options.help);
}

}  // namespace
}  // namespace rootmire
