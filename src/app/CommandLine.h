#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/VideoAds.h"

namespace rootmire {

// What the command line asks for.
struct CommandLineOptions {
  static constexpr int HEADLESS_DEFAULT_FRAMES = 60;
  static constexpr int FRAMES_PER_SECOND = 60;

  bool headless = false;
  int frames = 0;          // 0: until the window closes; headless runs default to HEADLESS_DEFAULT_FRAMES
  std::string screenshot;  // PNG of the last frame, when not empty
  std::optional<std::uint64_t> seed;
  std::string dataDir;  // empty: the user's data folder
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool debug = false;
  bool help = false;
  std::optional<int> level;  // the battle to start: level + 30 x location, -31 the introductory level
  // How every advertisement video ends; none: no video is ever ready.
  std::optional<engine::platform::SHOW_RESULT> videoAds;
};

struct CommandLineResult {
  CommandLineOptions options;
  std::string error;  // empty when the command line is sound

  bool ok() const { return error.empty(); }
};

// Reads the arguments after the program's name. Options take their value as the next argument
// or after '=' ("--frames 120", "--frames=120").
CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments);
// The help text: one line per option.
std::string CommandLineUsage();

}  // namespace rootmire
