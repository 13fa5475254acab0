#include "engine/Resources.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace engine {

std::string Resources::Find() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path installed = program.parent_path() / ROOTMIRE_INSTALLED_RESOURCE_DIR;
    if (std::filesystem::is_directory(installed, error)) return installed.lexically_normal().string();
  }
  return ROOTMIRE_RESOURCE_DIR;
}

const std::string& Resources::Root() {
  // Found once: the program does not move while it runs.
  static const std::string found = Find();
  return _override.empty() ? found : _override;
}

std::string Resources::Path(std::string_view relative) {
  return (std::filesystem::path(Root()) / relative).string();
}

std::string Resources::Name(std::string_view relative) {
  return "resources/" + std::string(relative);
}

void Resources::SetRoot(std::string root) {
  _override = std::move(root);
}

}  // namespace engine
