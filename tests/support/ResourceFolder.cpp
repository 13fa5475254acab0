/*
 * Points engine::Resources at a temporary folder for one test, after noting the root in use
 * before, from which CopyFromGame still reads.
 */
#include "support/ResourceFolder.h"

#include <unistd.h>

#include <fstream>

#include "engine/Resources.h"

namespace rootmire::test {

// The process id keeps test processes running at once apart; within one process, two live folders
// need different names.
ResourceFolder::ResourceFolder(std::string_view name)
    : _path(std::filesystem::temp_directory_path() /
            ("rootmire-resources-" + std::string(name) + "-" + std::to_string(::getpid()))),
      _gameRoot(engine::Resources::Root()) {
  std::filesystem::remove_all(_path);
  std::filesystem::create_directories(_path);
  engine::Resources::SetRoot(_path.string());
}

ResourceFolder::~ResourceFolder() {
  engine::Resources::SetRoot("");
  std::filesystem::remove_all(_path);
}

void ResourceFolder::Write(const std::string& relative, std::string_view text) const {
  const std::filesystem::path file = _path / relative;
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so a reader can open the file right
  // after.
  std::ofstream(file, std::ios::binary) << text;
}

void ResourceFolder::CopyFromGame(const std::string& relative) const {
  const std::filesystem::path file = _path / relative;
  std::filesystem::create_directories(file.parent_path());
  std::filesystem::copy_file(std::filesystem::path(_gameRoot) / relative, file,
                             std::filesystem::copy_options::overwrite_existing);
}

}  // namespace rootmire::test
