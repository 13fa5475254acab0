/*
 * Picks the resource folder once, on first need, and builds paths and message names from it. A
 * non-empty override wins, and the search does not even run while one is set.
 */
#include "engine/Resources.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace engine {

const Resources::Found& Resources::Search() {
  // Found once: the program does not move while it runs.
  static const Found found = [] {
    // With an error code the filesystem calls report failure instead of throwing, so an unreadable
    // link or absent folder falls through to the source tree.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
      const std::filesystem::path installed = program.parent_path() / ROOTMIRE_INSTALLED_RESOURCE_DIR;
      if (std::filesystem::is_directory(installed, error))
        return Found{installed.lexically_normal().string(), true};
    }
    return Found{ROOTMIRE_RESOURCE_DIR, false};
  }();
  return found;
}

const std::string& Resources::Root() {
  return _override.empty() ? Search().root : _override;
}

std::string Resources::Path(std::string_view relative) {
  return (std::filesystem::path(Root()) / relative).string();
}

std::string Resources::Name(std::string_view relative) {
  if (_override.empty() && Search().installed) return Path(relative);
  return "resources/" + std::string(relative);
}

void Resources::SetRoot(std::string root) {
  _override = std::move(root);
}

}  // namespace engine
