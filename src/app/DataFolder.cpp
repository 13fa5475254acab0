#include "app/DataFolder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/Files.h"
#include "engine/Log.h"

namespace rootmire {

namespace {

std::filesystem::path DefaultFolder() {
  // The XDG rule: a relative XDG_DATA_HOME is ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute()) {
    return std::filesystem::path(xdg) / "rootmire";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "rootmire";
  }
  return {};
}

}  // namespace

std::string PrepareDataFolder(const std::string& given) {
  const std::filesystem::path folder = given.empty() ? DefaultFolder() : std::filesystem::path(given);
  if (folder.empty()) {
    engine::LogError("No data folder: set HOME or XDG_DATA_HOME, or give --data-dir");
    return {};
  }
  // The default folder is the game's own and is made private even when an older run made it;
  // a folder given on the command line keeps the rights its owner chose.
  std::string error;
  if (!engine::files::PreparePrivateFolder(folder.string(), given.empty(), &error)) {
    engine::LogError("Cannot make the data folder " + folder.string() + ": " + error);
    return {};
  }
  return folder.string();
}

}  // namespace rootmire
