#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rootmire::test {

// A store file of one test alone, in a folder of its own (named by name and the process), which
// is removed again with whatever the store moved aside next to the file.
class FileStore {
 public:
  explicit FileStore(std::string_view name);
  ~FileStore();
  FileStore(const FileStore&) = delete;
  FileStore& operator=(const FileStore&) = delete;

  std::string path() const;

 private:
  std::filesystem::path _folder;
};

}  // namespace rootmire::test
