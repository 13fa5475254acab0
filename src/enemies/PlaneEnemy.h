#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "enemies/BaseEnemy.h"
#include "engine/Math.h"

namespace rootmire {

// A plane's phases: MOVE flying, DESCENT while a drop's "at" clip plays, the falling wreck, and
// ESCAPE climbing away (on the MOVE clip).
enum class PILOT_PHASE : int { NO = -1, MOVE = 0, DESCENT = 1, DEATH_START = 2, DEATH_LOOP = 3, ESCAPE = 4 };
// The plane clip table: each value indexes the clip names and animLength.
enum class PILOT_ANIM : int { NO = -1, MOVE = 0, ATTACK = 1, DEATH_START = 2, DEATH_LOOP = 3, ALL = 4 };
// The crate bomber has the same phases and clips.
using BOMBER_PHASE = PILOT_PHASE;
using BOMBER_ANIM = PILOT_ANIM;

// What the enemy planes share, whichever way they cross the top of the board: the flight past six
// drop windows, one drop per marked slot with its "at" clip, the climb away once empty, and the
// wreck that falls when one is shot down. The paratrooper planes fly left and drop walkers; the
// crate bomber flies right and drops its one crate. Effects slow a flying plane to half its pace;
// a falling wreck takes none.
class PlaneEnemy : public BaseEnemy {
 public:
  static constexpr int SLOT_COUNT = 6;
  static constexpr int CLIP_COUNT = static_cast<int>(PILOT_ANIM::ALL);

  bool CanCollide() override;
  // The base step, then the wreck's fall from where the plane was hit.
  void StartDeath(bool burn) override;
  std::span<const std::string_view> animName() const override { return _animName; }
  // Half pace while slowed in flight; it scales the flight and the phase timer.
  float GetCoef() override;
  void ApplyDamage(float value, bool burn = false) override;
  bool Slowdown(float time) override;
  void Poison(float time) override;
  void SetDefaultEffect() override;
  bool CanEat() override;
  void StartEat() override;

  // The wreck's hit test; it hits nothing here.
  virtual Gemtrix::IntersectResult IsCollisionCircleEnemy(const Gemtrix::Circle& collider);
  // Climbs away at one and a half times its speed, in its direction of flight.
  void StartEscape();
  // Turns the nose along a velocity toward the left; a motion to the right leaves it as it is.
  void SetRotation(engine::Vector3 velocity);

  PILOT_PHASE phase() const { return _phase; }
  float speed() const { return _speed; }
  int descentCount() const { return _descentCount; }
  const std::array<bool, SLOT_COUNT>& descentPosition() const { return descentPositions; }
  // The last drop window passed.
  int dropWindow() const { return d_num; }

  bool wasView = false;

 protected:
  // Clip lengths, 0 for a clip the template lacks; the kinds then load and pace the plane.
  void Init() override;
  Gemtrix::Box _GetCollider() override;
  void PhaseUpdate() override;
  void SetSlowdownEffect() override;

  // The plane enters at position, facing left, or right when mirrored, and joins the fliers.
  void Enter(engine::Vector3 position, bool mirrored);
  // Marks count distinct slots, drawn from first..SLOT_COUNT - 1 at random.
  void MarkSlots(int count, int first);
  // The kind's drop windows, at the plane's new x.
  virtual void CheckDropWindows(float x) = 0;
  // The kind's drop into slot position.
  virtual void StartDescent(int position) = 0;
  // What every drop ends with: the "at" clip, one less aboard.
  void BeginDrop();
  void DestroySelf();

  PILOT_PHASE _phase = PILOT_PHASE::NO;
  int d_num = 0;
  std::array<bool, SLOT_COUNT> descentPositions{};
  float _speed = 0;
  int _descentCount = 0;
  // -1 flying left, +1 flying right.
  float _direction = -1;

 private:
  void SetPhase(PILOT_PHASE phase, PILOT_ANIM clip);
  float Length(PILOT_ANIM clip) const { return ClipLength(static_cast<int>(clip)); }
  void FlightStep();
  void EscapeStep();
  void FallStep();
  // Moves the plane to position, its nose along the way it went.
  void MoveAlong(engine::Vector3 position);
  bool Flying() const { return _phase == PILOT_PHASE::MOVE || _phase == PILOT_PHASE::DESCENT; }
  // "mov" and "at": the clips a slowdown halves.
  static std::vector<int> SlowedClips();
  // Their normal speeds, kept the first time the plane is slowed.
  void SaveDefaultValues();

  static const std::array<std::string_view, CLIP_COUNT> _animName;

  engine::Vector3 _startEscapePosition;
  engine::Vector3 _startEscapeVelocity;
  engine::Vector3 _startDeathPosition;
  engine::Vector3 _startDeathVelocity;
  // The normal speeds of "mov" and "at", none before the first slowdown.
  std::vector<float> _animSpeed;
};

}  // namespace rootmire
