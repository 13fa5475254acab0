/*
 * Pins down the command line as its users see it: defaults, accepted limits, the exact error texts
 * and the help. Most tests parse a short argument list and compare the result. The last one reads
 * the help and the README's option table into maps of the same form and compares them, so a change
 * to an option has to reach both texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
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
  // Seed 0 is a valid seed, so a seed not given is an empty optional.
  EXPECT_FALSE(result.options.seed.has_value());
  EXPECT_FALSE(result.options.videoAds.has_value());
}

TEST(CommandLine, ReadsEveryOption) {
  // Mixes values after a space with one after an equals sign. --headless is left out because it is
  // refused together with --fullscreen.
  const CommandLineResult result =
      Parse({"--frames", "120", "--screenshot", "out.png", "--seed=7", "--data-dir", "/tmp/rm", "--size",
             "1024x768", "--fullscreen", "--debug", "--level", "34", "--video-ads", "skipped"});
  ASSERT_TRUE(result.ok()) << result.error;
  const CommandLineOptions& o = result.options;
  EXPECT_FALSE(o.headless);
  EXPECT_EQ(o.frames, 120);
  EXPECT_EQ(o.screenshot, "out.png");
  // An empty optional equals no value, so this also checks that the seed was set.
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.dataDir, "/tmp/rm");
  EXPECT_EQ(o.width, 1024);
  EXPECT_EQ(o.height, 768);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_TRUE(o.debug);
  EXPECT_EQ(o.level, 34);
  EXPECT_EQ(o.videoAds, engine::platform::SHOW_RESULT::SKIPPED);
  EXPECT_FALSE(o.help);
}

TEST(CommandLine, HeadlessRunsHaveAFrameCountOfTheirOwn) {
  const CommandLineResult result = Parse({"--headless", "--screenshot", "out.png"});
  ASSERT_TRUE(result.ok());
  EXPECT_TRUE(result.options.headless);
  // Compared with the constant, so the default can change without touching the test.
  EXPECT_EQ(result.options.frames, CommandLineOptions::HEADLESS_DEFAULT_FRAMES);
}

TEST(CommandLine, TakesTheEdgesOfWhatItAccepts) {
  // Reports a failure with EXPECT_TRUE, because ASSERT_TRUE returns without a value and cannot
  // stand in a lambda that returns one. The message reads two arguments, so each call must pass an
  // option and its value.
  const auto options = [](const std::vector<std::string>& arguments) {
    const CommandLineResult result = Parse(arguments);
    EXPECT_TRUE(result.ok()) << arguments[0] << " " << arguments[1] << ": " << result.error;
    return result.options;
  };
  const CommandLineOptions size = options({"--size", "64x16384"});
  EXPECT_EQ(size.width, 64);
  EXPECT_EQ(size.height, 16384);
  EXPECT_EQ(options({"--frames", "5184000"}).frames, 5184000);
  // 86400 s x 60 = 5184000, so both ways of giving a length end at the same limit.
  EXPECT_EQ(options({"--seconds", "86400"}).frames, 5184000);
  // 0.001 s is 0.06 of a frame: a positive time never becomes a run of no frames.
  EXPECT_EQ(options({"--seconds", "0.001"}).frames, 1);
  EXPECT_EQ(options({"--seed", "0"}).seed, 0u);
  // The largest signed 64-bit value, although the seed is compared as unsigned.
  EXPECT_EQ(options({"--seed", "9223372036854775807"}).seed, 9223372036854775807u);
}

// Limits are tried one step outside, such as 63 and 16385 for a side, and "12x" and " 3" show that
// the whole value must be a number. A row with an empty error is accepted: it is the allowed
// neighbour of a refused combination, such as --screenshot with and without --frames.
TEST(CommandLine, RefusesWhatItCannotUseAndSaysWhatItAccepts) {
  const std::string frames = ": N is 1 to 5184000 (a day)";
  const std::string size = ": W and H are 64 to 16384";
  const struct {
    std::vector<std::string> arguments;
    std::string error;
  } cases[] = {
      {{"--bogus", "3"}, "unknown option \"--bogus\""},
      {{"-h"}, "unknown option \"-h\""},
      {{"--frames"}, "--frames needs a value: N"},
      {{"--frames", "0"}, "bad value \"0\" for --frames N" + frames},
      {{"--frames", "5184001"}, "bad value \"5184001\" for --frames N" + frames},
      {{"--frames", "12x"}, "bad value \"12x\" for --frames N" + frames},
      {{"--frames", " 3"}, "bad value \" 3\" for --frames N" + frames},
      {{"--seed", "-1"}, "bad value \"-1\" for --seed N: N is 0 to 9223372036854775807"},
      {{"--video-ads", "watched"},
       "bad value \"watched\" for --video-ads END: END is finished, skipped or failed"},
      {{"--size", "1280"}, "bad value \"1280\" for --size WxH" + size},
      {{"--size", "63x720"}, "bad value \"63x720\" for --size WxH" + size},
      {{"--size", "1280x16385"}, "bad value \"1280x16385\" for --size WxH" + size},
      {{"--size", "1280x720x3"}, "bad value \"1280x720x3\" for --size WxH" + size},
      {{"--data-dir="}, "--data-dir needs a value: DIR"},
      {{"--screenshot", ""}, "--screenshot needs a value: FILE"},
      {{"--debug=yes"}, "--debug takes no value"},
      {{"--frames", "10", "--screenshot", "out.png"}, ""},
      {{"--screenshot", "out.png"}, "--screenshot needs --frames N in a window"},
      {{"--fullscreen", "--frames", "10"}, ""},
      {{"--headless", "--fullscreen"}, "--fullscreen needs a window: not with --headless"},
  };
  for (const auto& c : cases) EXPECT_EQ(Parse(c.arguments).error, c.error) << c.arguments[0];
}

TEST(CommandLine, UsageListsEveryOptionWithWhatItAccepts) {
  const std::string usage = CommandLineUsage();
  // This list is kept by hand, so a new option has to be added here as well.
  for (const char* option :
       {"--headless", "--frames N", "--seconds S", "--screenshot FILE", "--seed N", "--data-dir DIR",
        "--size WxH", "--fullscreen", "--debug", "--level N", "--video-ads END", "--help"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
  // Three of these end in a line break right after the range, so text added behind it on that line
  // fails the test.
  for (const char* accepts :
       {" W and H are 64 to 16384\n", " N is -31 (the introductory level) or 0 to 90\n",
        " S is more than 0 and at most 86400 (a day)\n", "else ~/.local/share/rootmire)\n"}) {
    EXPECT_NE(usage.find(accepts), std::string::npos) << accepts;
  }
  EXPECT_TRUE(Parse({"--help"}).options.help);
}

// Option and value ("--size WxH") -> what it means, from the help's lines, its continuation
// lines joined by "; ".
std::map<std::string, std::string> HelpOptions() {
  std::map<std::string, std::string> options;
  std::istringstream usage(CommandLineUsage());
  std::string option;
  for (std::string line; std::getline(usage, line);) {
    // The indent tells the kinds of line apart: exactly two spaces before "--" start an option,
    // and deeper text continues the one before. Other lines, and any text before the first option,
    // are passed over.
    const std::size_t text = line.find_first_not_of(' ');
    if (text == 2 && line.compare(2, 2, "--") == 0) {
      // Two spaces end the option, so the single space in "--size WxH" stays part of it. The
      // meaning has to begin on the same line, or the substr below would throw.
      const std::size_t gap = line.find("  ", text);
      option = line.substr(text, gap - text);
      options[option] = line.substr(line.find_first_not_of(' ', gap));
    } else if (!option.empty() && text != std::string::npos && text > 2) {
      options[option] += "; " + line.substr(text);
    }
  }
  return options;
}

// The same from the README's table of options, without its backticks.
std::map<std::string, std::string> ReadmeOptions() {
  std::map<std::string, std::string> options;
  std::ifstream readme("README.md");  // the tests run in the source tree
  for (std::string line; std::getline(readme, line);) {
    // Only table rows whose first cell opens with a backtick and "--" count; headings and other
    // tables are skipped.
    if (line.rfind("| `--", 0) != 0) continue;
    line.erase(std::remove(line.begin(), line.end(), '`'), line.end());
    const std::size_t bar = line.find(" | ");
    // Skips the leading "| " and drops the closing " |": in "| --debug | text |" bar is 9, so the
    // name is the 7 characters from 2 and the meaning the 4 from 12.
    options[line.substr(2, bar - 2)] = line.substr(bar + 3, line.size() - bar - 3 - 2);
  }
  return options;
}

TEST(CommandLine, HelpAndReadmeSayTheSame) {
  const std::map<std::string, std::string> help = HelpOptions();
  const std::map<std::string, std::string> readme = ReadmeOptions();
  // A README that cannot be opened also gives an empty map, so this stops a run from the wrong
  // folder with a clear message.
  ASSERT_FALSE(readme.empty()) << "no table of options in README.md";
  // With equal sizes and every help option found below, the README can have no option that the
  // help lacks.
  EXPECT_EQ(help.size(), readme.size());
  for (const auto& [option, meaning] : help) {
    const auto row = readme.find(option);
    // Has to stop the test, since the next check reads through row.
    ASSERT_NE(row, readme.end()) << option << " is not in the README";
    // The README may add a note after what the help says.
    EXPECT_EQ(row->second.substr(0, meaning.size()), meaning) << option;
  }
}

}  // namespace
}  // namespace rootmire
