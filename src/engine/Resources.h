#pragma once

#include <string>
#include <string_view>

namespace engine {

// Where the game's resources are: share/rootmire beside an installed program (<prefix>/bin/rootmire
// reads <prefix>/share/rootmire), else the resources/ folder of the source tree the program was
// built from, for development. Messages name a resource where its player can find it: an installed
// one by its path, a source tree's as "resources/<relative path>".
class Resources {
 public:
  // The folder in use.
  static const std::string& Root();
  // The file or folder at relative under the root.
  static std::string Path(std::string_view relative);
  // How messages name it: its path in an install, else "resources/" + relative.
  static std::string Name(std::string_view relative);
  // Uses root instead of the folder found (tests); empty goes back to the one found.
  static void SetRoot(std::string root);

 private:
  struct Found {
    std::string root;
    bool installed = false;
  };
  static const Found& Search();

  static inline std::string _override;
};

}  // namespace engine
