#pragma once

#include "battle/Gemtrix.h"
#include "battle/InputElementBase.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class ParticleEmitter;
}

namespace rootmire {

enum class FLY_ENEMY_PHASE : int { MOVE = 0, ATTACK = 1 };

// A flying bomb that drifts from the upper left across the board in a gentle wave; a tap drops it,
// and falling it damages the first enemy it touches. It runs on while the battle is paused and
// takes taps then too. Nothing in the game makes one: the timeline only holds its template.
class FlyAmmo : public InputElementBase {
 public:
  // Set in the template: the burst shown on a hit.
  engine::Ref<engine::ParticleEmitter> effect;

  InputElementBase* Press(engine::Vector2 position) override;
  // A tap target's drag step; the fly's own Move is its drift.
  using InputElementBase::Move;
  // Within half a cell width of the fly on both axes, edges outside.
  bool HitTest(engine::Vector2 position) const;
  // The drift from the upper left; the first frame starts it.
  virtual void StartMove();
  void StartAttack();

  FLY_ENEMY_PHASE phase() const { return _phase; }

 protected:
  void Start() override { StartMove(); }
  void Update() override { Tick(); }
  // Every frame, paused or not: drifting or falling, gone below the board or past its right side.
  virtual void Tick();

 private:
  // The drift to the right in a wave.
  void Move();
  // The fall after a tap, the drift going on.
  void Attack();
  void SetRotation(engine::Vector3 velocity);
  // The first enemy of the registry the fly's circle at position touches takes its damage.
  Gemtrix::IntersectResult IsCollision(engine::Vector3 position);
  void Boom(engine::Vector3 position);
  // Moves to position, its nose along the way it went.
  void MoveAlong(engine::Vector3 position);

  FLY_ENEMY_PHASE _phase = FLY_ENEMY_PHASE::MOVE;
  engine::Vector3 _startPosition;
  float _time = 0;
  float _moveSpeed = 0;
  float _flyFrequency = 0;
  float _flyPhase = 0;
  float _flyAcceleration = 0;
};

}  // namespace rootmire
