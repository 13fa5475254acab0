#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "data/CONST.h"
#include "enemies/BaseEnemy.h"
#include "engine/Math.h"

namespace engine {
class AudioClip;
}

namespace rootmire {

// The bird's phases, in the order the range tests rely on: up to SPECIAL_END it may be poisoned,
// below ATTACK_START eaten, below DEATH hit. The values 0..7 also index the clip table; MOVE_2 is
// never entered ("mov2" plays in MOVE).
enum class BIRD_ENEMY_PHASE : int {
  NO = -1,
  MOVE = 0,
  MOVE_2 = 1,
  SPECIAL_START = 2,
  SPECIAL_LOOP = 3,
  SPECIAL_END = 4,
  ATTACK_START = 5,
  ATTACK_LOOP = 6,
  DEATH = 7,
  PREPEAR_FALL = 8,
  START_FALL = 9,
  FALL = 10,
  ALL = 11,
};

// What tells the bird kinds apart: health, pace and the flight cycle.
struct BirdKind {
  std::string_view type;  // the class name kills are scored by
  float health;
  float speed;       // cell widths per second before spread and difficulty
  float cycleShare;  // the flight cycle, "mov", lasts this share of a cell width's flight
  bool fitsMov2;     // "mov2" gets the cycle's length too; otherwise it keeps its own
};

// A flying enemy that crosses the top of the board from the right in flight cycles. At the end of
// the first cycle that finds it left of the board's middle it dives in a steepening curve and
// crashes into the first bed it crosses that can be attacked. A bird whose template has the
// special clips hovers once in its life for a few loops; a tap then brings it down (its kill is
// credited with a tap bonus) and the falling bird crushes the first walker or plate it meets.
// After a won level every bird falls from the sky.
class BirdEnemy : public BaseEnemy {
 public:
  static constexpr int CLIP_COUNT = static_cast<int>(BIRD_ENEMY_PHASE::DEATH) + 1;
  // The clip a phase plays; -1 for NO and ALL.
  static int ClipOf(BIRD_ENEMY_PHASE phase);

  std::string_view GetType() const override { return Kind().type; }
  // Enters out of sight to the right, at the bottom line of the top row, and joins the fliers.
  void Appearance() override;
  bool CanCollide() override;
  void StartDeath(bool burn) override;
  // The dive onto the beds.
  void StartAttack() override;
  // Falls from wherever it is, whatever it was doing; not credited as a kill.
  void StartRetire() override;
  std::span<const std::string_view> animName() const override { return _animName; }
  // Half pace while slowed in flight.
  float GetCoef() override;
  void ApplyDamage(float value, bool burn = false) override;
  void Poison(float time) override;
  void SetDefaultEffect() override;
  bool CanEat() override;
  void StartEat() override;

  // A tap at p: brings the hovering bird down when p lies in its hit box.
  bool Click(engine::Vector2 p);
  // Crashes into bed target, or (bed 0 only) passes it on toward the lower bed.
  void Attack(int target);
  void StartFall();

  BIRD_ENEMY_PHASE phase() const { return _phase; }
  float speed() const { return _speed; }
  int specialNumber() const { return _specialNumber; }
  int flightCycles() const { return _number; }

  // Set by the template: played when the special starts.
  std::shared_ptr<engine::AudioClip> specSound;
  bool wasView = false;

 protected:
  // The kind's row of the bird table.
  virtual const BirdKind& Kind() const = 0;
  void Init() override;
  // The bird's first frame: the timeline's speed scale reaches its flight.
  void Start() override;
  Gemtrix::Box _GetCollider() override;
  void PhaseUpdate() override;
  void SetSlowdownEffect() override;

 private:
  void UpdateMove();
  void EndFlightCycle();
  void UpdateSpecial();
  void UpdateDive();
  void UpdateFall();
  // Where a dive or fall begun at _startAttackPosition has come t seconds later, and its tilt.
  void PlaceOnCurve(float t);
  void CheckFallCollision();
  void Crash();
  void SetPhase(BIRD_ENEMY_PHASE phase, float time);
  bool HasClip(BIRD_ENEMY_PHASE phase) const { return ClipLength(ClipOf(phase)) > 0; }
  float Length(BIRD_ENEMY_PHASE phase) const { return ClipLength(ClipOf(phase)); }
  void DestroySelf();
  // The flight clips whose speeds a slowdown halves: "mov", and "mov2" when the template has it.
  std::vector<int> FlightClips() const;
  // The flight clips' normal speeds, kept the first time the bird is slowed.
  void SaveDefaultValues();

  static const std::array<std::string_view, CLIP_COUNT> _animName;

  BIRD_ENEMY_PHASE _phase = BIRD_ENEMY_PHASE::NO;
  float _speed = 0;
  engine::Vector3 _startAttackPosition;
  int _number = 0;
  int _specialNumber = -1;
  int _specialCount = CONST::STURDLY_FELLOW_SPECIAL_LOOP;
  // The normal speeds of "mov" (and "mov2"), none before the first slowdown.
  std::vector<float> _animSpeed;
};

// The quick small bird.
class Intelligent : public BirdEnemy {
 protected:
  const BirdKind& Kind() const override;
};

// The bird of two half-length cycles per cell.
class Elusive : public BirdEnemy {
 protected:
  const BirdKind& Kind() const override;
};

// The slow, sturdy bird, the one that can be tapped down while it hovers.
class SturdyFellow : public BirdEnemy {
 protected:
  const BirdKind& Kind() const override;
  // A bird eaten while slowed counts toward its achievement.
  void Unregister() override;
};

}  // namespace rootmire
