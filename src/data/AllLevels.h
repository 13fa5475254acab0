#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"

namespace rootmire {

// The texts of every level, held by the battle scene. They come from the level files under
// resources/levels/: intro.txt and locN/levelMM.txt, N the location from 1 and MM the level from
// 01. An empty text stands for a level whose file is missing; such a level is absent.
class AllLevels : public engine::Behaviour {
 public:
  // Levels of the fourth location's list: it holds only its first, boss level.
  static constexpr int FOURTH_LOCATION_LEVEL_COUNT = 1;

  std::string introLevel;
  std::vector<std::string> location1;
  std::vector<std::string> location2;
  std::vector<std::string> location3;
  std::vector<std::string> location4;

  // The texts of location 0 to 3, by level number; null for any other location.
  const std::vector<std::string>* operator[](int location) const;
  // The text of a level: the introductory one for a negative level, else that level of that
  // location. Null, with a log line, when the location or level is out of range or the level is
  // absent.
  const std::string* Text(int location, int level) const;

  // Reads every level file of the resources; a missing file is logged by its name and its level
  // left absent. Answers how many texts were read.
  int Load();
  // The file of a level in the level folder ("loc1/level05.txt").
  static std::string FileName(int location, int level);

 protected:
  // Reads the game's level files unless the scene has set the texts already.
  void Awake() override;

 private:
  // The list of a location, for const and non-const callers alike.
  template <class Self>
  static auto ListOf(Self& self, int location) -> decltype(&self.location1);
  bool IsEmpty() const;
};

}  // namespace rootmire
