#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/BOSS_TYPE.h"
#include "data/BonusChanses.h"
#include "data/CONST.h"
#include "data/EnemyAppearance.h"
#include "data/LevelParameters.h"
#include "data/PLANT_TYPE.h"
#include "data/ShelfRecords.h"
#include "data/StringExt.h"

namespace rootmire {

// The sections of a level text; the names of 1 to 14 are the header lines.
enum class FILE_MODE : int {
  DEFAULT = 0,  // before the first header; such lines are ignored
  PLANTS = 1,
  BONUS_CHANCES = 2,
  SHELF_POSITIONS = 3,
  SHELF_STUFF = 4,
  DESCENT_PARAMETER = 5,
  KAMIKAZE_PARAMETER = 6,
  GOOD_PILOT_PARAMETER = 7,
  CARROT_PARAMETER = 8,
  ENEMY_APPEARANCE = 9,
  ENEMY_LOOP_APPEARANCE = 10,
  BOSS_TYPE = 11,
  FOG = 12,
  FROG = 13,
  BOX_POINTS = 14,
  TOTAL = 15,  // count
};

// clang-format off
inline constexpr EnumEntry<FILE_MODE> FILE_MODE_NAMES[] = {
    {FILE_MODE::DEFAULT, "DEFAULT"},
    {FILE_MODE::PLANTS, "PLANTS"},
    {FILE_MODE::BONUS_CHANCES, "BONUS_CHANCES"},
    {FILE_MODE::SHELF_POSITIONS, "SHELF_POSITIONS"},
    {FILE_MODE::SHELF_STUFF, "SHELF_STUFF"},
    {FILE_MODE::DESCENT_PARAMETER, "DESCENT_PARAMETER"},
    {FILE_MODE::KAMIKAZE_PARAMETER, "KAMIKAZE_PARAMETER"},
    {FILE_MODE::GOOD_PILOT_PARAMETER, "GOOD_PILOT_PARAMETER"},
    {FILE_MODE::CARROT_PARAMETER, "CARROT_PARAMETER"},
    {FILE_MODE::ENEMY_APPEARANCE, "ENEMY_APPEARANCE"},
    {FILE_MODE::ENEMY_LOOP_APPEARANCE, "ENEMY_LOOP_APPEARANCE"},
    {FILE_MODE::BOSS_TYPE, "BOSS_TYPE"},
    {FILE_MODE::FOG, "FOG"},
    {FILE_MODE::FROG, "FROG"},
    {FILE_MODE::BOX_POINTS, "BOX_POINTS"},
    {FILE_MODE::TOTAL, "TOTAL"},
};
// clang-format on

constexpr std::span<const EnumEntry<FILE_MODE>> EnumTable(FILE_MODE) {
  return FILE_MODE_NAMES;
}

// One parsed level: its plants, bonus drops, board, enemy timeline, boss and per-level switches.
// FromString reads a level text and ToString writes one that reads back to the same level.
class GameLevel {
 public:
  // The fog layer has target positions for the values 1 and 2 only; 0 is no fog.
  static constexpr int MAX_FOG = 2;

  std::array<PLANT_TYPE, CONST::PLANT_COUNT> plants{PLANT_TYPE::NONE, PLANT_TYPE::NONE, PLANT_TYPE::NONE};
  BonusChanses bonusChanses;
  std::vector<EnemyAppearance> enemyAppearances;
  // Cycled through once the main timeline is done; boss levels only.
  std::vector<EnemyAppearance> enemyLoopAppearances;
  std::vector<ShelfPosition> shelfPositions;
  std::vector<ShelfStuff> shelfStuffs;
  KamikazeParameter kamikazeParameter;
  GoodPilotParameter goodPilotParameter;
  int carrotKillCount = 0;  // friendly carrots whose loss loses the level; 0 = no such rule
  DescentParameter descentParameter;
  BOSS_TYPE bossType = BOSS_TYPE::NONE;
  int fog = 0;  // 0 = none, else the fog position the fog layer moves to
  FrogParameter frogParameter;
  float boxPoints = 0;   // box-points quota; 0 = none
  float bossHealth = 0;  // 0 or less = the boss kind's default
  float bossSpeed = 0;   // speed of the walking boss; 0 or less = its default

  GameLevel() = default;
  // Back to the values of a new level, with fresh records and empty lists.
  void Clear();
  // Reads a level text into this level. On a bad line it answers false, logs the source, the line
  // number and the fault, and puts that message in *error; the fields assigned before the bad line
  // keep their new values while the four lists keep their earlier ones. Such a level is not played.
  bool FromString(std::string_view data, std::string_view source = "level text",
                  std::string* error = nullptr);
  // The level text of this level. Entries the format cannot hold (shelves of width 0, unnamed
  // decorations, UNKNOWN timeline entries, the loop list and boss values of a level without boss)
  // are left out.
  std::string ToString() const;

  bool operator==(const GameLevel&) const = default;

 private:
  struct Lists;

  // Reads one data line of section into the level or the lists; the fault, or empty.
  std::string ReadDataLine(FILE_MODE section, std::string_view line, Lists& lists);
  std::string ReadPlants(std::string_view line);
  std::string ReadBoss(std::string_view line);
  std::string ReadFog(std::string_view line);
  void StoreLists(Lists& lists);
  void FixBonusLimits();
};

}  // namespace rootmire
