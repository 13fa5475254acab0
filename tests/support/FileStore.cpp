/*
 * Gives a test its own store path and clears the folder at both ends.
 */
#include "support/FileStore.h"

#include <unistd.h>

namespace rootmire::test {

FileStore::FileStore(std::string_view name)
    : _folder(std::filesystem::temp_directory_path() /
              ("rootmire-" + std::string(name) + "-" + std::to_string(::getpid()))) {
  // An earlier process with the same id may have left files here.
  std::filesystem::remove_all(_folder);
}

FileStore::~FileStore() {
  std::filesystem::remove_all(_folder);
}

std::string FileStore::path() const {
  return (_folder / "prefs.db").string();
}

}  // namespace rootmire::test
