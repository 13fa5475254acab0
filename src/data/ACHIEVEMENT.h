#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/StringExt.h"

namespace rootmire {

// The thirty-two achievements; NO and ALL are markers.
enum class ACHIEVEMENT : int {
  NO = -1,
  TOMATO = 0,
  PUMPKIN = 1,
  CUCUMBER = 2,
  CORN = 3,
  CAPTAIN = 4,
  GRENADORN = 5,
  SLURVANE = 6,
  KING = 7,
  DRACULA = 8,
  BONUS = 9,
  PEAS_AMMO = 10,
  EARTHQUAKE = 11,
  RED_PUMPKIN = 12,
  HEALTH = 13,
  INFANTRY_GRENADE = 14,
  PILOT_SLOW = 15,
  GODLIKE = 16,
  LAST_HERO = 17,
  INVINCIBLE = 18,
  FAST_QUORLAN = 19,
  CUT_LIANE = 20,
  DESCENT = 21,
  NOSEDIVE = 22,
  POISON = 23,
  CEMETERY = 24,
  THRILLER = 25,
  FIREWORK = 26,
  ICE_GRAVE = 27,
  SLOW_QUICK = 28,
  PRIDE = 29,
  WICK = 30,
  POLKAN = 31,
  ALL = 32,
};

// clang-format off
inline constexpr EnumEntry<ACHIEVEMENT> ACHIEVEMENT_NAMES[] = {
    {ACHIEVEMENT::NO, "NO"},
    {ACHIEVEMENT::TOMATO, "TOMATO"},                     {ACHIEVEMENT::PUMPKIN, "PUMPKIN"},
    {ACHIEVEMENT::CUCUMBER, "CUCUMBER"},                 {ACHIEVEMENT::CORN, "CORN"},
    {ACHIEVEMENT::CAPTAIN, "CAPTAIN"},                   {ACHIEVEMENT::GRENADORN, "GRENADORN"},
    {ACHIEVEMENT::SLURVANE, "SLURVANE"},                 {ACHIEVEMENT::KING, "KING"},
    {ACHIEVEMENT::DRACULA, "DRACULA"},                   {ACHIEVEMENT::BONUS, "BONUS"},
    {ACHIEVEMENT::PEAS_AMMO, "PEAS_AMMO"},               {ACHIEVEMENT::EARTHQUAKE, "EARTHQUAKE"},
    {ACHIEVEMENT::RED_PUMPKIN, "RED_PUMPKIN"},           {ACHIEVEMENT::HEALTH, "HEALTH"},
    {ACHIEVEMENT::INFANTRY_GRENADE, "INFANTRY_GRENADE"}, {ACHIEVEMENT::PILOT_SLOW, "PILOT_SLOW"},
    {ACHIEVEMENT::GODLIKE, "GODLIKE"},                   {ACHIEVEMENT::LAST_HERO, "LAST_HERO"},
    {ACHIEVEMENT::INVINCIBLE, "INVINCIBLE"},             {ACHIEVEMENT::FAST_QUORLAN, "FAST_QUORLAN"},
    {ACHIEVEMENT::CUT_LIANE, "CUT_LIANE"},               {ACHIEVEMENT::DESCENT, "DESCENT"},
    {ACHIEVEMENT::NOSEDIVE, "NOSEDIVE"},                 {ACHIEVEMENT::POISON, "POISON"},
    {ACHIEVEMENT::CEMETERY, "CEMETERY"},                 {ACHIEVEMENT::THRILLER, "THRILLER"},
    {ACHIEVEMENT::FIREWORK, "FIREWORK"},                 {ACHIEVEMENT::ICE_GRAVE, "ICE_GRAVE"},
    {ACHIEVEMENT::SLOW_QUICK, "SLOW_QUICK"},             {ACHIEVEMENT::PRIDE, "PRIDE"},
    {ACHIEVEMENT::WICK, "WICK"},                         {ACHIEVEMENT::POLKAN, "POLKAN"},
    {ACHIEVEMENT::ALL, "ALL"},
};
// clang-format on

constexpr std::span<const EnumEntry<ACHIEVEMENT>> EnumTable(ACHIEVEMENT) {
  return ACHIEVEMENT_NAMES;
}

// The achievements 0 to 31, without the markers.
inline constexpr int ACHIEVEMENT_COUNT = static_cast<int>(ACHIEVEMENT::ALL);

// INSTANT is earned at once by an event, LEVEL by a count within one won level, GAME by a count
// over all won levels.
enum class ACHIEVEMENT_TYPE : int { INSTANT = 0, LEVEL = 1, GAME = 2 };

// One achievement's progress (0 to 100, 99 or more counts as earned) and counters, kept in the
// player's store under "ap_tovrek_ach_" + id.
class Tovrek_Achievement {
 public:
  // An INSTANT record; loads its stored values.
  explicit Tovrek_Achievement(std::string id);
  // A record of the given type and count; a GAME record also loads its running total.
  Tovrek_Achievement(std::string id, ACHIEVEMENT_TYPE type, int criticalParam);

  std::string GetKey() const;
  // Writes the record's keys; the store is flushed by its next Save.
  void Save() const;

  ACHIEVEMENT_TYPE type = ACHIEVEMENT_TYPE::INSTANT;
  std::string id;
  double progress = 0;
  bool wasReported = false;
  int param = 0;          // running total over won levels (GAME only)
  int levelParam = 0;     // count within the level in play
  int criticalParam = 0;  // the count that earns it; 0 for INSTANT
  bool facebook = false;
  bool twitter = false;

 private:
  void Load();
};

}  // namespace rootmire
