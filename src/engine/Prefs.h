#pragma once

#include <string>
#include <string_view>

namespace engine {

// The player's key-value store. Sets stay in memory until Save(), which commits them to the
// SQLite file in one transaction; a store closed without Save() keeps its last saved values.
// A file that cannot be opened or is damaged is moved aside under a time-stamped name, reported
// in the log, and replaced by an empty store: never silently overwritten.
class Prefs {
 public:
  // Opens (or creates) the store file. Answers false when the file had to be moved aside.
  static bool Open(const std::string& path);
  // A store that lives only in memory (tests); Save() keeps its values for the run.
  static void OpenInMemory();
  // Saves nothing; drops unsaved sets. A later Open reads what was last saved.
  static void Close();
  static bool IsOpen();
  // Where the last damaged file was moved, empty when none was.
  static const std::string& LastMovedAside();

  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();
};

}  // namespace engine
