#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rootmire {

// The small per-level switches of the enemy planes, the kamikaze, the ally pilots and the frog.
// Each reads one data line whose tokens are listed with its fields.

// Paratroopers per enemy plane and the chance that one is infantry rather than heavy infantry,
// for the plain plane (pilot) and the heavier one (baron). Every constructor clamps the counts to
// the paratrooper range and the chances to 0..1. Data line: "countPilot infantryChansePilot
// countBaron infantryChanseBaron"; the baron's values default to the pilot's.
struct DescentParameter {
  int countPilot = 1;
  int countBaron = 1;
  float infantryChansePilot = 1;
  float infantryChanseBaron = 1;

  DescentParameter() = default;
  // The same values for both plane kinds.
  DescentParameter(int count, float infantryChanse);
  DescentParameter(int countPilot_, int countBaron_, float infantryChansePilot_, float infantryChanseBaron_);
  // Empty, with the fault in *error, when a token has the wrong form; values out of range are
  // clamped.
  static std::optional<DescentParameter> FromLine(std::string_view line, std::string* error = nullptr);
  std::string ToString() const;

  bool operator==(const DescentParameter&) const = default;
};

// The kamikaze walker's speed and wick burning times in seconds; the kamikaze itself replaces a
// value of 0 or less by its default. Data line: "moveSpeed wickTimeMin wickTimeMax".
struct KamikazeParameter {
  float moveSpeed;
  float wickTimeMin;
  float wickTimeMax;

  KamikazeParameter();
  KamikazeParameter(float moveSpeed_, float wickTimeMin_, float wickTimeMax_);
  // Empty, with the fault in *error, when a token has the wrong form or a value lies outside
  // what a level may hold (LevelLimits).
  static std::optional<KamikazeParameter> FromLine(std::string_view line, std::string* error = nullptr);
  std::string ToString() const;

  bool operator==(const KamikazeParameter&) const = default;
};

// Seconds between two ally planes the player can call in, drawn between the minimum and the
// maximum, for the plain plane and the heavier one. Data line: the four fields in order.
struct GoodPilotParameter {
  float pilotMinTime = 0;
  float pilotMaxTime = 0;
  float baronMinTime = 0;
  float baronMaxTime = 0;

  GoodPilotParameter() = default;
  GoodPilotParameter(float pilotMinTime_, float pilotMaxTime_, float baronMinTime_, float baronMaxTime_);
  // Empty, with the fault in *error, when a token has the wrong form or a value lies outside
  // what a level may hold (LevelLimits).
  static std::optional<GoodPilotParameter> FromLine(std::string_view line, std::string* error = nullptr);
  std::string ToString() const;

  bool operator==(const GoodPilotParameter&) const = default;
};

// Seconds between two frog appearances and the most frogs on the board at once.
// Data line: "frogMinTime frogMaxTime frogCount".
struct FrogParameter {
  float frogMinTime = 0;
  float frogMaxTime = 0;
  int frogCount = 0;

  FrogParameter() = default;
  FrogParameter(float frogMinTime_, float frogMaxTime_, int frogCount_);
  // Empty, with the fault in *error, when a token has the wrong form or a value lies outside
  // what a level may hold (LevelLimits).
  static std::optional<FrogParameter> FromLine(std::string_view line, std::string* error = nullptr);
  std::string ToString() const;

  bool operator==(const FrogParameter&) const = default;
};

}  // namespace rootmire
