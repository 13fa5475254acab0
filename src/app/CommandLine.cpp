#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/Text.h"

namespace rootmire {

namespace {

using engine::text::ParseFloat;
using engine::text::ParseInt;
using engine::text::ParseInt64;

constexpr int MIN_SIDE = 64;
constexpr int MAX_SIDE = 16384;
constexpr float MAX_SECONDS = 24 * 60 * 60;  // a day of frames still counts in an int

struct OptionSpec {
  std::string_view name;
  std::string_view value;  // what the value is called in the help; empty for a switch
  std::string_view help;
  // Stores the value; false when it is not acceptable.
  bool (*apply)(CommandLineOptions& options, std::string_view value);
};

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

// One row per option; a new option is one more row.
// clang-format off
constexpr std::array OPTIONS = {
  OptionSpec{"--headless", "", "run without a window: fixed 1/60 s frames, nothing drawn unless a screenshot is asked for",
    [](CommandLineOptions& o, std::string_view) { o.headless = true; return true; }},
  OptionSpec{"--frames", "N", "stop after N frames (headless default: 60)",
    [](CommandLineOptions& o, std::string_view v) {
      const auto n = ParseInt(v);
      if (!n || *n < 1) return false;
      o.frames = *n;
      return true;
    }},
  OptionSpec{"--seconds", "S", "stop after S seconds of game time (as many frames at 60 a second)",
    [](CommandLineOptions& o, std::string_view v) {
      const auto s = ParseFloat(v);
      if (!s || !(*s > 0) || *s > MAX_SECONDS) return false;
      o.frames = static_cast<int>(std::ceil(*s * CommandLineOptions::FRAMES_PER_SECOND));
      return true;
    }},
  OptionSpec{"--screenshot", "FILE", "write the last frame to FILE as PNG",
    [](CommandLineOptions& o, std::string_view v) { o.screenshot = v; return !v.empty(); }},
  OptionSpec{"--seed", "N", "seed the random numbers with N (0 or more) to repeat a run",
    [](CommandLineOptions& o, std::string_view v) {
      const auto n = ParseInt64(v);
      if (!n || *n < 0) return false;
      o.seed = static_cast<std::uint64_t>(*n);
      return true;
    }},
  OptionSpec{"--data-dir", "DIR", "keep the saved game and the log in DIR (default: $XDG_DATA_HOME/rootmire)",
    [](CommandLineOptions& o, std::string_view v) { o.dataDir = v; return !v.empty(); }},
  OptionSpec{"--size", "WxH", "screen size in pixels (default: 1280x720)", ReadSize},
  OptionSpec{"--fullscreen", "", "fill the screen",
    [](CommandLineOptions& o, std::string_view) { o.fullscreen = true; return true; }},
  OptionSpec{"--debug", "", "place the developer components in the scenes",
    [](CommandLineOptions& o, std::string_view) { o.debug = true; return true; }},
  OptionSpec{"--level", "N", "start the battle of level number N (level + 30 x location; -31 the introductory level)",
    [](CommandLineOptions& o, std::string_view v) {
      o.level = ParseInt(v);
      return o.level.has_value();
    }},
  OptionSpec{"--video-ads", "END", "have a video ready for every advertisement, ending finished, skipped or failed",
    [](CommandLineOptions& o, std::string_view v) {
      o.videoAds = engine::platform::ParseShowResult(v);
      return o.videoAds.has_value();
    }},
  OptionSpec{"--help", "", "show this help",
    [](CommandLineOptions& o, std::string_view) { o.help = true; return true; }},
};
// clang-format on

const OptionSpec* FindOption(std::string_view name) {
  const auto found =
      std::find_if(OPTIONS.begin(), OPTIONS.end(), [name](const OptionSpec& o) { return o.name == name; });
  return found == OPTIONS.end() ? nullptr : &*found;
}

std::string Quoted(std::string_view text) {
  return std::string("\"").append(text).append("\"");
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLineResult result;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    const OptionSpec* option = FindOption(name);
    if (!option) {
      result.error = "unknown option " + Quoted(argument);
      return result;
    }
    std::string_view value;
    if (option->value.empty()) {
      if (equals != std::string_view::npos) {
        result.error = std::string(name) + " takes no value";
        return result;
      }
    } else if (equals != std::string_view::npos) {
      value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      value = arguments[++i];
    } else {
      result.error = std::string(name) + " needs a value: " + std::string(option->value);
      return result;
    }
    if (!option->apply(result.options, value)) {
      result.error =
          "bad value " + Quoted(value) + " for " + std::string(name) + " " + std::string(option->value);
      return result;
    }
  }
  CommandLineOptions& options = result.options;
  if (options.headless && options.frames == 0) options.frames = CommandLineOptions::HEADLESS_DEFAULT_FRAMES;
  // A window runs until it is closed, so its last frame is only known with --frames.
  if (!options.screenshot.empty() && options.frames == 0)
    result.error = "--screenshot needs --frames N in a window";
  return result;
}

std::string CommandLineUsage() {
  std::string usage = "Usage: rootmire [options]\n\nOptions:\n";
  for (const OptionSpec& option : OPTIONS) {
    std::string left = "  " + std::string(option.name);
    if (!option.value.empty()) left.append(" ").append(option.value);
    left.resize(std::max<std::size_t>(left.size() + 2, 22), ' ');
    usage += left + std::string(option.help) + "\n";
  }
  return usage;
}

}  // namespace rootmire
