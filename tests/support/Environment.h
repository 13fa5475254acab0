/*
 * Changes environment variables for one scope: the constructor saves each old value before setting
 * the new one, and the destructor writes the saved ones back.
 */
#pragma once

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rootmire::test {

// Sets environment variables (null: unset) for as long as it lives, then puts them back.
class Environment {
 public:
  Environment(std::initializer_list<std::pair<const char*, const char*>> variables) {
    for (const auto& [name, value] : variables) {
      const char* before = std::getenv(name);
      // The old value is copied, since setenv may invalidate the pointer from getenv.
      _before.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
      Set(name, value);
    }
  }
  ~Environment() {
    // Values go back in the order listed, so name a variable once; a second entry would restore
    // the first one's value.
    for (const auto& [name, value] : _before) Set(name.c_str(), value ? value->c_str() : nullptr);
  }
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

 private:
  static void Set(const char* name, const char* value) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> _before;
};

}  // namespace rootmire::test
