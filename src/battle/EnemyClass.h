#pragma once

#include <string_view>

namespace rootmire {

// The class names by which the level controller scores kills (GameLogic::DeathEnemy) and shows
// first-sighting hints (GameLogic::ViewEnemy): what each kind's GetType answers. Named once, so
// that a misspelt name fails to compile instead of silently scoring nothing.
struct EnemyClass {
  static constexpr std::string_view BASE_ENEMY = "BaseEnemy";
  static constexpr std::string_view JUMP_ENEMY = "JumpEnemy";
  static constexpr std::string_view INFANTRY = "Infantry";
  static constexpr std::string_view HEAVY_INFANTRY = "HeavyInfantry";
  static constexpr std::string_view KAMIKAZE = "Kamikaze";
  static constexpr std::string_view GRAVEDIGGER = "Gravedigger";
  static constexpr std::string_view SENIOR_GRAVEDIGGER = "SeniorGravedigger";
  static constexpr std::string_view PLATE_ENEMY = "PlateEnemy";
  static constexpr std::string_view PYROTECHNIST = "Pyrotechnist";
  static constexpr std::string_view PYROTECHNIST_ROCKET = "PyrotechnistRocket";
  static constexpr std::string_view QUORLAN = "Quorlan";
  static constexpr std::string_view PILOT = "Pilot";
  static constexpr std::string_view SKARVOLD = "Skarvold";
  static constexpr std::string_view ELUSIVE = "Elusive";
  static constexpr std::string_view INTELLIGENT = "Intelligent";
  static constexpr std::string_view STURDY_FELLOW = "SturdyFellow";
  static constexpr std::string_view CAPTAIN = "Captain";
  static constexpr std::string_view DRACULA = "Dracula";
  static constexpr std::string_view GRENADORN = "Grenadorn";
  static constexpr std::string_view SLURVANE = "Slurvane";
  static constexpr std::string_view KING_BOSS = "KingBoss";
  static constexpr std::string_view BOSS_PLANT = "BossPlant";
  static constexpr std::string_view CARROT = "Carrot";
  static constexpr std::string_view CARROT_BOX = "CarrotBox";
  static constexpr std::string_view CARROT_BOMBER = "CarrotBomber";
  static constexpr std::string_view CARROT_BOMB_NEW = "CarrotBombNew";
  static constexpr std::string_view GORILLA_ENEMY = "GorillaEnemy";
  // The parachuted target box: seen like an enemy, scored by box points instead.
  static constexpr std::string_view AERO_ENEMY = "AeroEnemy";
  // Not enemies, but seen like them: the first sighting of each has its hint.
  static constexpr std::string_view PARACHUTE = "Parachute";
  static constexpr std::string_view BONUS = "Bonus";
  static constexpr std::string_view FROG = "Frog";
};

}  // namespace rootmire
