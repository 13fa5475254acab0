/*
 * Loads the level texts from the resources into one string per level and hands them out by
 * location and level number. Load fills the introductory text and the lists through ListOf, which
 * maps a location to its list; Text reads the same lists and treats an empty string as an absent
 * level. Awake loads only while nothing is set, so texts assigned earlier are kept.
 */
#include "data/AllLevels.h"

#include <fstream>
#include <sstream>

#include "data/CONST.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace rootmire {

namespace {

constexpr std::string_view INTRO_FILE = "intro.txt";

int LevelCount(int location) {
  return location == CONST::ALL_LOCATION_COUNT - 1 ? AllLevels::FOURTH_LOCATION_LEVEL_COUNT
                                                   : CONST::LEVEL_COUNT;
}

// The level files' folder under the resources.
constexpr std::string_view LEVEL_FOLDER = "levels/";

// The whole file, or empty with a log line naming it under resources/ when it is missing or empty.
std::string ReadFile(const std::string& name) {
  const std::string relative = std::string(LEVEL_FOLDER) + name;
  std::ifstream file(engine::Resources::Path(relative), std::ios::binary);
  if (!file) {
    engine::LogWarning("Level text missing: " + engine::Resources::Name(relative));
    return {};
  }
  std::ostringstream text;
  text << file.rdbuf();
  // An empty text would read as a level without enemies that is won at once.
  if (text.str().empty()) engine::LogWarning("Level text empty: " + engine::Resources::Name(relative));
  return text.str();
}

}  // namespace

// Self is deduced as const or non-const AllLevels, so one switch serves operator[] with a
// read-only list and Load with a writable one.
template <class Self>
auto AllLevels::ListOf(Self& self, int location) -> decltype(&self.location1) {
  switch (location) {
    case 0:
      return &self.location1;
    case 1:
      return &self.location2;
    case 2:
      return &self.location3;
    case 3:
      return &self.location4;
    default:
      return nullptr;
  }
}

const std::vector<std::string>* AllLevels::operator[](int location) const {
  return ListOf(*this, location);
}

const std::string* AllLevels::Text(int location, int level) const {
  const std::string* text = nullptr;
  if (level < 0) {
    text = &introLevel;
  } else if (const std::vector<std::string>* list = (*this)[location]; list && level < std::ssize(*list)) {
    text = &(*list)[level];
  }
  // Catches both an index out of range, where text is still null, and a slot that Load left empty.
  if (text && !text->empty()) return text;
  engine::LogWarning("No level text for location " + std::to_string(location) + " level " +
                     std::to_string(level));
  return nullptr;
}

int AllLevels::Load() {
  int read = 0;
  const auto load = [&](std::string& target, const std::string& name) {
    target = ReadFile(name);
    if (!target.empty()) ++read;
  };
  load(introLevel, std::string(INTRO_FILE));
  for (int location = 0; location < CONST::ALL_LOCATION_COUNT; ++location) {
    // Dereferenced without a check, so ListOf needs a case for each location below
    // ALL_LOCATION_COUNT.
    std::vector<std::string>& list = *ListOf(*this, location);
    // Sizing the list first leaves an empty slot for a missing file, so later levels keep their
    // numbers. It also makes IsEmpty false after a load that found no files.
    list.assign(LevelCount(location), std::string());
    for (int level = 0; level < LevelCount(location); ++level) load(list[level], FileName(location, level));
  }
  return read;
}

std::string AllLevels::FileName(int location, int level) {
  if (level < 0) return std::string(INTRO_FILE);
  // Levels count from 0 but file names from 1: location 2, level 11 gives "loc3/level12.txt", and
  // level 8 gives "level09.txt" with a leading zero.
  const std::string number = std::to_string(level + 1);
  return "loc" + std::to_string(location + 1) + "/level" + (number.size() < 2 ? "0" : "") + number + ".txt";
}

void AllLevels::Awake() {
  if (IsEmpty()) Load();
}

bool AllLevels::IsEmpty() const {
  return introLevel.empty() && location1.empty() && location2.empty() && location3.empty() &&
         location4.empty();
}

}  // namespace rootmire
