#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>

#include "enemies/BaseEnemy.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class AudioClip;
}

namespace rootmire {

class Liana;

// The gorilla's phases; each value is also the index of its clip.
enum class GORILLA_PHASE : int {
  NO = -1,
  MOVE = 0,
  JUMP_START = 1,
  JUMP_END = 2,
  CHANGE = 3,
  SPECIAL_START = 4,
  SPECIAL_LOOP = 5,
  ATTACK_START = 6,
  ATTACK_END = 7,
  DEATH_START = 8,
  DEATH_START_2 = 9,
  DEATH_LOOP = 10,
  ALL = 11,
};

// Swings into the battle on a liana, lets go, jumps in front of a bed, strikes it once and
// leaves by jumping off the bottom of the board; it keeps off the shelf graph. The small gorilla
// swings on a pendulum from the upper right and strikes at once; the big one (its template has
// "spc_start") slides straight down its liana and drums its chest five times first. Shot while it
// swings, it lets its liana fall away. It scores its own points, also when it leaves after a won
// level. Slowdown and freeze do not slow it.
class GorillaEnemy : public BaseEnemy {
 public:
  static constexpr int CLIP_COUNT = static_cast<int>(GORILLA_PHASE::ALL);
  static std::span<const std::string_view> ClipNames() { return _animName; }
  static std::string_view ClipName(GORILLA_PHASE phase);

  std::string_view GetType() const override { return EnemyClass::GORILLA_ENEMY; }
  // Out of sight to the right, among the fliers, and swinging in.
  void Appearance() override;
  // Up to its strike, while it is not leaving.
  bool CanCollide() override;
  // In front of its bed, from its landing on.
  bool PumpkinCollide(const Node* node) override;
  void StartDeath(bool burn) override;
  // Its strike in front of bed _target: the big one drums first. Leaves instead when retiring.
  void StartAttack() override;
  // Counted as killed, with its points, and leaves at its next decision.
  void StartRetire() override;
  std::span<const std::string_view> animName() const override { return _animName; }
  bool CanEat() override;
  void StartEat() override;
  // The swing: three loops for the big one, four for the small, fewer for a faster entry.
  virtual void StartMove();

  bool isBig() const { return _isBig; }
  // The step taken when a phase's clip has run out.
  void NextPhase();
  // Jumps down off the board.
  void StartEscape();

  GORILLA_PHASE phase() const { return _phase; }
  int target() const { return _target; }
  int moveLoopCount() const { return _moveLoopCount; }
  int moveLoopTotalCount() const { return _moveLoopTotalCount; }
  int specialLoopCount() const { return _specialLoopCount; }

  // Set by the template.
  engine::Ref<Liana> liana;  // none once released
  std::shared_ptr<engine::AudioClip> jumpEndSound;
  std::shared_ptr<engine::AudioClip> specSound;  // the chest drumming begins

 protected:
  void Init() override;
  Gemtrix::Box _GetCollider() override;
  void PhaseUpdate() override;

 private:
  void SetPhase(GORILLA_PHASE phase) { _phase = phase; }
  void Place(float t);
  // Where the swing puts it at share u of the way still to go (1 at its start, 0 at its end).
  void Swing(float u);
  // The bottom centre of a (fractional) cell at the gorilla's own depth.
  engine::Vector3 Bottom(float column, float row) const;
  void ReleaseLiana();
  // Its own kill points, on death and on retreat.
  void AddOwnPoints();

  GORILLA_PHASE _phase = GORILLA_PHASE::NO;
  bool _isBig = false;
  engine::Vector3 _startPosition;
  int _target = 0;
  int _moveLoopCount = 0;
  int _moveLoopTotalCount = 0;
  int _specialLoopCount = 0;

  static const std::array<std::string_view, CLIP_COUNT> _animName;
};

}  // namespace rootmire
