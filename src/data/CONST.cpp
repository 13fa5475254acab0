/*
 * Holds the game's balance tables and answers a few questions about them. Small constexpr helpers
 * build the repetitive per-level tables, and constinit has each table worked out at compile time,
 * so static initialisers elsewhere can read them in any order. The boss rules and
 * TempUpgradeEntity search short tables, while BOSS_HEALTH picks a constant by switch. The board
 * measurements differ from this fixed data: SetBoardMetrics overwrites them at run time.
 */
#include "data/CONST.h"

#include <algorithm>
#include <cstdlib>

#include "data/ScreenMetrics.h"

namespace rootmire {

namespace {

using LocationRow = std::array<int, CONST::LEVEL_COUNT>;
using LevelTable = std::array<int, CONST::LEVEL_NUMBER_COUNT>;
using StarRow = std::array<std::array<int, 3>, CONST::LEVEL_COUNT>;

// Location 0's coin tables step up (or down) every ten levels.
constexpr LocationRow ByTens(int levels0to9, int levels10to19, int levels20to29) {
  LocationRow row{};
  for (int level = 0; level < CONST::LEVEL_COUNT; ++level) {
    // Level 9 still gets the first value and level 10 the second.
    row[level] = level < 10 ? levels0to9 : level < 20 ? levels10to19 : levels20to29;
  }
  return row;
}

// A per-level table: location 0 level by level, then one value for every level of locations 1 to 3.
constexpr LevelTable PerLevel(const LocationRow& location0, int location1, int location2, int location3) {
  // Flattens location and level into one index, location * LEVEL_COUNT + level. With thirty levels
  // to a location, location 2, level 5 lands at 65 and receives the location2 value.
  // LEVEL_NUMBER_COUNT has to cover four locations, otherwise the tables built from this fail to
  // compile.
  LevelTable table{};
  const std::array<int, 3> later{location1, location2, location3};
  for (int level = 0; level < CONST::LEVEL_COUNT; ++level) {
    table[level] = location0[level];
    for (int location = 1; location <= 3; ++location) {
      table[location * CONST::LEVEL_COUNT + level] = later[location - 1];
    }
  }
  return table;
}

// Fills a whole location with one triple, for a location whose levels are not told apart.
constexpr StarRow EveryLevel(std::array<int, 3> stars) {
  StarRow row{};
  for (auto& level : row) level = stars;
  return row;
}

// A boss tied to a place. Location and level both count from 0, so level 29 is a location's
// thirtieth.
struct BossLevel {
  BOSS_TYPE boss;
  int location;
  int level;
};

// No place appears both here and in MUST_RETIRE, so a level never answers true to both questions,
// even when asked with NONE.
constexpr BossLevel MUST_DIE[] = {
    {BOSS_TYPE::DEFAULT, 0, 29}, {BOSS_TYPE::DRACULA, 1, 29},  {BOSS_TYPE::GRENADORN, 2, 29},
    {BOSS_TYPE::KING, 3, 29},    {BOSS_TYPE::SLURVANE, 3, 24},
};

constexpr BossLevel MUST_RETIRE[] = {
    {BOSS_TYPE::DEFAULT, 0, 9},   {BOSS_TYPE::DEFAULT, 0, 19},  {BOSS_TYPE::DRACULA, 1, 9},
    {BOSS_TYPE::DRACULA, 1, 19},  {BOSS_TYPE::GRENADORN, 2, 9}, {BOSS_TYPE::GRENADORN, 2, 19},
    {BOSS_TYPE::KING, 3, 9},      {BOSS_TYPE::KING, 3, 19},     {BOSS_TYPE::SLURVANE, 2, 14},
    {BOSS_TYPE::SLURVANE, 2, 24}, {BOSS_TYPE::SLURVANE, 3, 14},
};

// NONE stands for "any boss": the level names none, so any boss rule for the place applies.
template <std::size_t N>
bool AnyRule(const BossLevel (&rules)[N], BOSS_TYPE boss, int location, int level) {
  for (const BossLevel& rule : rules) {
    // The place must match in either case; the boss matters only when one is given. KING at
    // location 3, level 24 fails in MUST_DIE because the rule there names SLURVANE, while NONE at
    // the same place succeeds.
    if (rule.location == location && rule.level == level && (boss == BOSS_TYPE::NONE || rule.boss == boss)) {
      return true;
    }
  }
  return false;
}

// The marker ALL has the value 32 and NO has -1, so counting from 0 to 31 leaves both out.
constexpr std::array<ACHIEVEMENT, 32> InEnumerationOrder() {
  std::array<ACHIEVEMENT, 32> values{};
  for (int i = 0; i < 32; ++i) values[i] = static_cast<ACHIEVEMENT>(i);
  return values;
}

}  // namespace

constinit const std::array<int, 0> CONST::FIRS_AID_INACTIVE_LEVEL_NUMBERS{};
constinit const std::array<int, 0> CONST::UNTOUCHABLE_INACTIVE_LEVEL_NUMBERS{};
constinit const std::array<int, 0> CONST::ANNIHILATION_INACTIVE_LEVEL_NUMBERS{};

// The times climb from 0 to 1, and BONUS_FLASH_VALUES holds as many entries: 1.0 up to the second,
// then dips to 0.4, 0.3 and 0.2 before ending at 0.
constinit const std::array<float, 9> CONST::BONUS_FLASH_TIMES{0.0f,  0.51f,  0.595f, 0.68f, 0.765f,
                                                              0.85f, 0.903f, 0.956f, 1.0f};
constinit const std::array<float, 9> CONST::BONUS_FLASH_VALUES{1.0f, 1.0f, 0.4f, 1.0f, 0.3f,
                                                               1.0f, 0.2f, 1.0f, 0.0f};
constinit const std::array<float, 6> CONST::PARASHUTE_ENEMY_HEALTH{0.5f, 0.5f, 3.0f, 1.0f, 0.5f, 6.0f};
constinit const std::array<float, 6> CONST::PARASHUTE_ENEMY_POINTS{5.0f, 5.0f, 5.0f, 5.0f, 5.0f, 5.0f};
constinit const std::array<float, 6> CONST::PARASHUTE_ENEMY_PENALTY{10.0f, 10.0f, 5.0f, 2.5f, 10.0f, 10.0f};
constinit const std::array<int, 6> CONST::PARASHUTE_BOX_POINTS{45, 35, 35, 25, 25, 60};
constinit const std::array<float, 5> CONST::NOTIFICATION_PERIOD{1.0f, 3.0f, 7.0f, 15.0f, 30.0f};
constinit const std::array<int, 32> CONST::COINS_ACHIEVEMENT{};
// No screen lists them in another order, so the enumeration's order is the display order.
constinit const std::array<ACHIEVEMENT, 32> CONST::ACHIEVEMENT_ORDER = InEnumerationOrder();
constinit const std::array<int, 16> CONST::PRICE_PLANT{2000, 2200,  5000,  4000, 4500,  3500,  6000,  62500,
                                                       9500, 10000, 10500, 9500, 10000, 10500, 11000, 75000};
constinit const std::array<int, 9> CONST::PRICE_SPEC{275, 699, 200, 499, 350, 899, 2999, 5000, 5000};
// Three rows of seven in one flat array, so an entry sits at row * 7 + column: untouchable, column
// 3, is 7 + 3 = 10 and holds 3.
constinit const std::array<int, 21> CONST::POWERUP_ADD_COUNT{
    0, 0, 0, 0, 1, 3, 5,  // airstrike
    0, 0, 1, 3, 0, 0, 5,  // untouchable
    1, 3, 0, 0, 0, 0, 5,  // first aid
};
constinit const std::array<int, 5> CONST::PRICE_COINS{5000, 10500, 28000, 62500, 140000};
constinit const std::array<int, 3> CONST::MEDAL_PRICE{5, 15, 50};
constinit const std::array<int, 6> CONST::KILL_POINTS{0, 0, 5, 10, 15, 20};
constinit const std::array<int, 3> CONST::DISCOUNT_PACK_POWERUP_COUNT{9, 15, 11};
// The position is the UPGRADE_ENTITY value and the entry is the number TempUpgradeEntity looks
// for; -1 marks an entity without one. Entries other than -1 must differ, because the search stops
// at the first match.
constinit const std::array<int, 7> CONST::TEMP_UPGRADE_LEVEL{27, -1, 75, -1, 38, -1, -1};
constinit const std::array<int, CONST::ALL_LOCATION_COUNT> CONST::LOCATION_START_PRICE{0, 60, 135, 180};
constinit const std::array<int, CONST::ALL_LOCATION_COUNT> CONST::LOCATION_BAGS{2, 3, 4, 5};
constinit const std::array<int, 10> CONST::COMPLEXITY_IGNORE_LEVELS{7, 12, 13, 16, 20, 24, 26, 28, 40, 42};
// The middle of the five entries is 1.0 here and in the two tables below, so it leaves a
// multiplied speed unchanged.
constinit const std::array<float, 5> CONST::JUMP_SPEED_MUL{0.7f, 0.85f, 1.0f, 1.1f, 1.2f};
constinit const std::array<float, 5> CONST::FLY_SPEED_MUL{0.8f, 0.9f, 1.0f, 1.05f, 1.1f};
constinit const std::array<float, 5> CONST::OTHER_SPEED_MUL{0.9f, 0.9f, 1.0f, 1.05f, 1.1f};

constinit const LevelTable CONST::COINS_FERTILIZER = PerLevel(ByTens(10, 15, 20), 25, 30, 35);
constinit const LevelTable CONST::COINS_FERTILIZER_ANOTHER = PerLevel(ByTens(2, 3, 4), 5, 6, 7);
// Unlike the fertilizer tables, this one falls within location 0, from 360 to 300, before rising
// from 350 to 400 over locations 1 to 3.
constinit const LevelTable CONST::COINS_LEVEL = PerLevel(ByTens(360, 330, 300), 350, 375, 400);
// Location 0 is spelled out because its steps do not fall on the tens: level 7 gives 8 and level 8
// already gives 10.
constinit const LevelTable CONST::COINS_LEVEL_ANOTHER =
    PerLevel({5,  5,  6,  6,  7,  7,  8,  8,  10, 10, 12, 12, 14, 12, 12,
              14, 14, 14, 14, 14, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15},
             18, 19, 20);

// Indexed by location, level and star: location 0, level 3, star 1 is 21680. The values rise
// within a triple but not steadily from level to level, so each row must keep its position.
constinit const std::array<StarRow, CONST::ALL_LOCATION_COUNT> CONST::STAR_PRICE{{
    // Location 0.
    {{{18160, 20240, 22240}, {18820, 20900, 22980}, {18240, 20320, 22400}, {19120, 21680, 24160},
      {18222, 20419, 22517}, {16949, 21134, 25226}, {16252, 20437, 24529}, {15588, 19923, 24165},
      {16886, 21071, 25163}, {21256, 25625, 29994}, {18031, 22616, 27293}, {17751, 21973, 26306},
      {17294, 21666, 26149}, {19557, 23879, 28362}, {18193, 22815, 27548}, {17760, 22022, 26414},
      {17852, 22264, 26806}, {17323, 21585, 25977}, {18007, 22269, 26661}, {21627, 26176, 32588},
      {24539, 29101, 33663}, {20258, 24533, 29220}, {19393, 24068, 29155}, {20372, 24647, 29334},
      {27006, 31568, 36130}, {20072, 24378, 29146}, {19338, 23794, 28712}, {20155, 24461, 29229},
      {29525, 34136, 38746}, {24641, 29255, 35868}}},
    // Location 1.
    {{{20026, 22640, 28947}, {18565, 20872, 27332}, {20232, 22939, 29953}, {19141, 21854, 28880},
      {18913, 21226, 27852}, {20071, 22384, 29010}, {23726, 26839, 33865}, {19394, 21707, 28333},
      {19663, 21976, 28289}, {25438, 30864, 37890}, {20261, 22574, 29043}, {21453, 23802, 30500},
      {20165, 22814, 29662}, {19314, 21663, 28361}, {20869, 23218, 29916}, {25947, 29096, 36594},
      {21045, 23394, 30092}, {20256, 23005, 30103}, {21497, 23846, 30544}, {29886, 34984, 42481},
      {20453, 24802, 31500}, {21395, 23744, 30617}, {22687, 25045, 31938}, {27280, 30438, 38131},
      {22125, 24483, 31376}, {21131, 23489, 30382}, {19908, 24265, 30801}, {27676, 31234, 38527},
      {22778, 25135, 31850}, {29101, 34216, 41731}}},
    // Location 2.
    {{{17126, 21841, 28199}, {23584, 26120, 32477}, {33517, 36203, 42660}, {20079, 26644, 30902},
      {21094, 23630, 29987}, {19892, 26607, 30965}, {18928, 25643, 30001}, {34214, 37550, 44307},
      {26360, 28921, 35294}, {27065, 31812, 38560}, {23210, 29958, 34331}, {21606, 28354, 32727},
      {36160, 39108, 43581}, {21170, 27918, 32291}, {28171, 30919, 35292}, {23150, 29898, 34271},
      {27047, 29608, 36168}, {21649, 28397, 32770}, {29632, 32446, 38853}, {31694, 36508, 43322},
      {23495, 30106, 34716}, {24868, 27479, 34286}, {28011, 30622, 37029}, {24093, 28703, 33314},
      {28115, 32929, 37336}, {28160, 30974, 37381}, {23622, 30736, 35293}, {37202, 45216, 50023},
      {24010, 30824, 35231}, {36605, 41419, 48233}}},
    // Location 3.
    EveryLevel({100, 200, 300}),
}};

constinit const std::array<float, 3> CONST::SUNFLOWER_SECRET_ADD_DAMAGE{0.31f, 0.61f, 0.91f};
constinit const std::array<float, 3> CONST::PEAS_SECRET_ADD_DAMAGE{0.31f, 0.61f, 0.91f};
constinit const std::array<float, 3> CONST::TOMATO_SECRET_ADD_DAMAGE{0.75f, 1.5f, 2.25f};
constinit const std::array<float, 3> CONST::CUCUMBER_SECRET_ADD_DAMAGE{0.75f, 1.5f, 2.25f};
constinit const std::array<float, 3> CONST::PUMPKIN_SECRET_ADD_DAMAGE{1.0f, 2.0f, 3.0f};
constinit const std::array<float, 3> CONST::CORN_SECRET_ADD_DAMAGE{1.0f, 2.0f, 3.0f};
constinit const std::array<float, 3> CONST::PEPPER_SECRET_ADD_DAMAGE{1.0f, 2.0f, 3.0f};
// Read these together with the ADD_AMMO tables below. At the third entry the count for sunflower,
// peas, tomato and cucumber drops to 0 while their ammo goes to 1; pumpkin, corn and pepper keep 2
// and add no ammo.
constinit const std::array<int, 3> CONST::SUNFLOWER_SECRET_SAVING_CHARGE_COUNT{1, 1, 0};
constinit const std::array<int, 3> CONST::PEAS_SECRET_SAVING_CHARGE_COUNT{1, 1, 0};
constinit const std::array<int, 3> CONST::TOMATO_SECRET_SAVING_CHARGE_COUNT{1, 2, 0};
constinit const std::array<int, 3> CONST::CUCUMBER_SECRET_SAVING_CHARGE_COUNT{1, 2, 0};
constinit const std::array<int, 3> CONST::PUMPKIN_SECRET_SAVING_CHARGE_COUNT{1, 2, 2};
constinit const std::array<int, 3> CONST::CORN_SECRET_SAVING_CHARGE_COUNT{1, 2, 2};
constinit const std::array<int, 3> CONST::PEPPER_SECRET_SAVING_CHARGE_COUNT{1, 2, 2};
constinit const std::array<int, 3> CONST::SUNFLOWER_SECRET_ADD_AMMO{0, 0, 1};
constinit const std::array<int, 3> CONST::PEAS_SECRET_ADD_AMMO{0, 0, 1};
constinit const std::array<int, 3> CONST::TOMATO_SECRET_ADD_AMMO{0, 0, 1};
constinit const std::array<int, 3> CONST::CUCUMBER_SECRET_ADD_AMMO{0, 0, 1};
constinit const std::array<int, 3> CONST::PUMPKIN_SECRET_ADD_AMMO{0, 0, 0};
constinit const std::array<int, 3> CONST::CORN_SECRET_ADD_AMMO{0, 0, 0};
constinit const std::array<int, 3> CONST::PEPPER_SECRET_ADD_AMMO{0, 0, 0};

float CONST::BOSS_HEALTH(BOSS_TYPE boss) {
  switch (boss) {
    case BOSS_TYPE::TOMATO:
      return BOSS_HEALTH_TOMATO;
    case BOSS_TYPE::CORN:
      return BOSS_HEALTH_CORN;
    case BOSS_TYPE::EGGPLANT:
      return BOSS_HEALTH_EGGPLANT;
    case BOSS_TYPE::GRENADORN:
      return GRENADORN_HEALTH;
    case BOSS_TYPE::SLURVANE:
      return SLURVANE_HEALTH;
    case BOSS_TYPE::KING:
      return KING_HEALTH;
    case BOSS_TYPE::PUMPKIN:
      return BOSS_HEALTH_PUMPKIN;
    case BOSS_TYPE::CUCUMBER:
      return BOSS_HEALTH_CUCUMBER;
    case BOSS_TYPE::PEPPER:
      return BOSS_HEALTH_PEPPER;
    case BOSS_TYPE::PEAS:
      return BOSS_HEALTH_PEAS;
    // The frog's cage is as sturdy as the pepper's.
    case BOSS_TYPE::FROGGY:
      return BOSS_HEALTH_PEPPER;
    case BOSS_TYPE::DRACULA:
      return DRACULA_HEALTH;
    // Takes DEFAULT, NONE, SECRET and any unlisted value, so a new boss without a case of its own
    // silently gets this health.
    default:
      return BOSS_HEALTH_DEFAULT;
  }
}

bool CONST::MUST_BOSS_DIE(BOSS_TYPE boss, int location, int level) {
  return AnyRule(MUST_DIE, boss, location, level);
}

// A place out of range matches no rule and gives false, so callers need not check it first.
bool CONST::MUST_BOSS_RETIRE(BOSS_TYPE boss, int location, int level) {
  return AnyRule(MUST_RETIRE, boss, location, level);
}

std::optional<UPGRADE_ENTITY> CONST::TempUpgradeEntity(int n) {
  // Without this guard -1 would match the first unused slot and return entity 1.
  if (n < 0) return std::nullopt;
  const auto found = std::find(TEMP_UPGRADE_LEVEL.begin(), TEMP_UPGRADE_LEVEL.end(), n);
  if (found == TEMP_UPGRADE_LEVEL.end()) return std::nullopt;
  // The distance from the start is the entity: 75 sits at index 2 and gives entity 2.
  return static_cast<UPGRADE_ENTITY>(found - TEMP_UPGRADE_LEVEL.begin());
}

// The four fields are static and shared by all their readers. Call this before they are first
// needed and again when the metrics change; a value copied from them earlier does not follow.
void CONST::SetBoardMetrics(const ScreenMetrics& metrics) {
  CELL_SIZE = metrics.cellSize;
  CELL_RADIUS = metrics.cellRadius;
  CHARACTER_SIZE_MULTIPLIER = metrics.characterSizeMultiplier;
  MAX_ANGLE = metrics.maxAngle;
}

// Only the length of format counts, not its characters: it is the least number of digits. With
// "000", 7 becomes "007", 1234 stays "1234" and -7 becomes "-007", as the sign is added after the
// padding.
std::string GemtrixExtensions::ToStringMy(int value, std::string_view format) {
  // Through 64 bits so that the most negative int has a magnitude too.
  std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
  // The comparison also keeps the unsigned subtraction from wrapping when value has more digits
  // than format.
  if (digits.size() < format.size()) digits.insert(0, format.size() - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

}  // namespace rootmire
