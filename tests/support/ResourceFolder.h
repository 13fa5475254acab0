#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rootmire::test {

// A resources folder of one test alone, in use (engine::Resources) while it lives; it starts empty
// and is removed again with what the test wrote to it.
class ResourceFolder {
 public:
  explicit ResourceFolder(std::string_view name);
  ~ResourceFolder();
  ResourceFolder(const ResourceFolder&) = delete;
  ResourceFolder& operator=(const ResourceFolder&) = delete;

  // Writes text to the file at relative, making its folders.
  void Write(const std::string& relative, std::string_view text) const;
  // Copies the game's own resource at relative into the folder.
  void CopyFromGame(const std::string& relative) const;

  const std::filesystem::path& path() const { return _path; }

 private:
  std::filesystem::path _path;
  std::string _gameRoot;
};

}  // namespace rootmire::test
