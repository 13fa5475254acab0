/*
 * Turns the program's arguments into CommandLineOptions and builds the help text, both from the
 * OPTIONS table, so that what is parsed and what is described stay together. Each argument is
 * looked up in the table by exact name, given its value if its row names one, and handed to the
 * row's apply, which checks and stores it. The first argument that fails ends the reading with a
 * message. Checks that span several options run after the loop, once the headless default is
 * filled in.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "battle/GameLogic.h"
#include "data/LevelInPlay.h"
#include "engine/Text.h"

namespace rootmire {

namespace {

using engine::text::ParseFloat;
using engine::text::ParseInt;
using engine::text::ParseInt64;

constexpr int MIN_SIDE = 64;
constexpr int MAX_SIDE = 16384;
// A run of a day at most, so that its frames still count in an int.
constexpr int MAX_SECONDS = 24 * 60 * 60;
// 86,400 seconds at 60 frames each make 5,184,000 frames, well inside an int.
constexpr int MAX_FRAMES = MAX_SECONDS * CommandLineOptions::FRAMES_PER_SECOND;
// Seeds are read as signed 64-bit numbers and stored unsigned, so the upper limit is the signed
// one and only negative numbers need refusing.
constexpr std::int64_t MAX_SEED = std::numeric_limits<std::int64_t>::max();
// The fourth location holds only its first level, the King's.
constexpr int LAST_LEVEL = LevelInPlay::KING_LEVEL;

// The functions are plain pointers, so a row's lambdas must capture nothing. An empty value field
// also steers the parser: such an option never takes the argument after it.
struct OptionSpec {
  std::string_view name;
  std::string_view value;  // what the value is called in the help; empty for a switch
  std::string_view help;
  // What the value may be, for the help and for the message that refuses one; empty when any
  // value goes.
  std::string (*accepts)();
  // Stores the value; false when it is not acceptable.
  bool (*apply)(CommandLineOptions& options, std::string_view value);
};

// Takes 64 bits so that MAX_SEED prints whole as well as the int limits.
std::string Number(std::int64_t n) {
  return std::to_string(n);
}

// Splits at the first lower-case x: "800x600" gives 800 and 600, while "800X600" is refused. Both
// sides are checked before either is stored, so a refused size leaves the options as they were.
bool ReadSize(CommandLineOptions& options, std::string_view value) {
  const std::size_t cross = value.find('x');
  if (cross == std::string_view::npos) return false;
  const auto width = ParseInt(value.substr(0, cross));
  const auto height = ParseInt(value.substr(cross + 1));
  auto fits = [](std::optional<int> side) { return side && *side >= MIN_SIDE && *side <= MAX_SIDE; };
  if (!fits(width) || !fits(height)) return false;
  options.width = *width;
  options.height = *height;
  return true;
}

// The introductory level's number is negative and apart from the range, so it is tested by itself
// and the other negative numbers are refused.
bool ReadLevel(CommandLineOptions& options, std::string_view value) {
  const auto n = ParseInt(value);
  if (!n || !(*n == GameLogic::INTRO_LEVEL_NUMBER || (*n >= 0 && *n <= LAST_LEVEL))) return false;
  options.level = n;
  return true;
}

// The accepts of a switch, or of a value that may be anything.
std::string AnyValue() {
  // The empty text makes the help leave out the line of limits.
  return {};
}

// One row per option; a new option is one more row.
// clang-format off
constexpr std::array OPTIONS = {
  OptionSpec{"--headless", "", "run without a window: fixed 1/60 s frames, nothing drawn unless a screenshot is asked for",
    AnyValue, [](CommandLineOptions& o, std::string_view) { o.headless = true; return true; }},
  OptionSpec{"--frames", "N", "stop after N frames (headless default: 60)",
    [] { return "N is 1 to " + Number(MAX_FRAMES) + " (a day)"; },
    [](CommandLineOptions& o, std::string_view v) {
      const auto n = ParseInt(v);
      // Zero is refused because frames == 0 means that no count was given. --seconds writes the
      // same field, so the later of the two on the command line wins.
      if (!n || *n < 1 || *n > MAX_FRAMES) return false;
      o.frames = *n;
      return true;
    }},
  OptionSpec{"--seconds", "S", "stop after S seconds of game time (as many frames at 60 a second)",
    [] { return "S is more than 0 and at most " + Number(MAX_SECONDS) + " (a day)"; },
    [](CommandLineOptions& o, std::string_view v) {
      const auto s = ParseFloat(v);
      // Written as !(*s > 0) rather than *s <= 0 so that a NaN is refused too.
      if (!s || !(*s > 0) || *s > MAX_SECONDS) return false;
      // Rounding up keeps a very short time from becoming 0 frames, which would mean no limit:
      // 0.01 s is 0.6 of a frame and gives 1.
      o.frames = static_cast<int>(std::ceil(*s * CommandLineOptions::FRAMES_PER_SECOND));
      return true;
    }},
  OptionSpec{"--screenshot", "FILE", "write the last frame to FILE as PNG (in a window, together with --frames)",
    AnyValue, [](CommandLineOptions& o, std::string_view v) { o.screenshot = v; return true; }},
  OptionSpec{"--seed", "N", "seed the random numbers with N to repeat a run",
    [] { return "N is 0 to " + Number(MAX_SEED); },
    [](CommandLineOptions& o, std::string_view v) {
      const auto n = ParseInt64(v);
      if (!n || *n < 0) return false;
      o.seed = static_cast<std::uint64_t>(*n);
      return true;
    }},
  OptionSpec{"--data-dir", "DIR", "keep the saved game (and, in a window, the log) in DIR (default: $XDG_DATA_HOME/rootmire, else ~/.local/share/rootmire)",
    AnyValue, [](CommandLineOptions& o, std::string_view v) { o.dataDir = v; return true; }},
  OptionSpec{"--size", "WxH", "screen size in pixels (default: 1280x720)",
    [] { return "W and H are " + Number(MIN_SIDE) + " to " + Number(MAX_SIDE); }, ReadSize},
  OptionSpec{"--fullscreen", "", "fill the screen (not with --headless)",
    AnyValue, [](CommandLineOptions& o, std::string_view) { o.fullscreen = true; return true; }},
  OptionSpec{"--debug", "", "a developer run: the logo, menu and cut-scene scenes place the developer components",
    AnyValue, [](CommandLineOptions& o, std::string_view) { o.debug = true; return true; }},
  OptionSpec{"--level", "N", "start the battle of level number N (level + 30 x location), as the briefing would",
    [] { return "N is " + Number(GameLogic::INTRO_LEVEL_NUMBER) + " (the introductory level) or 0 to " + Number(LAST_LEVEL); },
    ReadLevel},
  OptionSpec{"--video-ads", "END", "have a video ready for every advertisement (default: no video is ever ready)",
    [] {
      using engine::platform::ShowResultName;
      using engine::platform::SHOW_RESULT;
      return "END is " + std::string(ShowResultName(SHOW_RESULT::FINISHED)) + ", " +
             std::string(ShowResultName(SHOW_RESULT::SKIPPED)) + " or " + std::string(ShowResultName(SHOW_RESULT::FAILED));
    },
    [](CommandLineOptions& o, std::string_view v) {
      o.videoAds = engine::platform::ParseShowResult(v);
      return o.videoAds.has_value();
    }},
  OptionSpec{"--help", "", "show the options",
    AnyValue, [](CommandLineOptions& o, std::string_view) { o.help = true; return true; }},
};
// clang-format on

const OptionSpec* FindOption(std::string_view name) {
  // Names must match in full, with no shortened forms. The pointer returned is into the constant
  // table and stays good for the whole run.
  const auto found =
      std::find_if(OPTIONS.begin(), OPTIONS.end(), [name](const OptionSpec& o) { return o.name == name; });
  return found == OPTIONS.end() ? nullptr : &*found;
}

std::string Quoted(std::string_view text) {
  return std::string("\"").append(text).append("\"");
}

// What the command line asks for that cannot go together; empty when it all can.
std::string Conflict(const CommandLineOptions& options) {
  if (options.headless && options.fullscreen) return "--fullscreen needs a window: not with --headless";
  // A window runs until it is closed, so its last frame is only known with --frames.
  if (!options.screenshot.empty() && options.frames == 0) return "--screenshot needs --frames N in a window";
  return {};
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLineResult result;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const std::size_t equals = argument.find('=');
    // Without '=' the position is npos and the name is the whole argument. With one, only the
    // first counts, so "--screenshot=a=b.png" keeps "a=b.png" as its value.
    const std::string_view name = argument.substr(0, equals);
    const OptionSpec* option = FindOption(name);
    if (!option) {
      result.error = "unknown option " + Quoted(argument);
      return result;
    }
    std::string_view value;
    if (option->value.empty()) {
      // A switch refuses even a bare "=", as in "--debug=".
      if (equals != std::string_view::npos) {
        result.error = std::string(name) + " takes no value";
        return result;
      }
    } else if (equals != std::string_view::npos) {
      value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      // Taken whatever it begins with, so that "--level -31" works; advancing i keeps it from
      // being read as an option next.
      value = arguments[++i];
    }
    // Catches a value missing at the end of the line as well as "--seed=" and an empty argument.
    // The file and folder options rely on it, since their empty strings mean not given.
    if (!option->value.empty() && value.empty()) {
      result.error = std::string(name) + " needs a value: " + std::string(option->value);
      return result;
    }
    // Values accepted earlier stay in result.options when a later one is refused, so callers must
    // look at the error before using them.
    if (!option->apply(result.options, value)) {
      result.error = "bad value " + Quoted(value) + " for " + std::string(name) + " " +
                     std::string(option->value) + ": " + option->accepts();
      return result;
    }
  }
  CommandLineOptions& options = result.options;
  // Must come before Conflict: a headless run with --screenshot alone gets its 60 frames here, and
  // would otherwise be refused for lacking --frames.
  if (options.headless && options.frames == 0) options.frames = CommandLineOptions::HEADLESS_DEFAULT_FRAMES;
  result.error = Conflict(options);
  return result;
}

std::string CommandLineUsage() {
  std::string usage = "Usage: rootmire [options]\n\nOptions:\n";
  for (const OptionSpec& option : OPTIONS) {
    std::string left = "  " + std::string(option.name);
    if (!option.value.empty()) left.append(" ").append(option.value);
    // Pads the left part to 22 columns, or to two spaces past a longer one. "  --seed N" is 10
    // characters and gets 12 spaces; the limits below are indented by the same width to line up
    // with the help.
    left.resize(std::max<std::size_t>(left.size() + 2, 22), ' ');
    usage += left + std::string(option.help) + "\n";
    if (const std::string accepts = option.accepts(); !accepts.empty())
      usage += std::string(left.size(), ' ') + accepts + "\n";
  }
  return usage;
}

}  // namespace rootmire
