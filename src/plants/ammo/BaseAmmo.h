#pragma once

#include "battle/Gemtrix.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reset.h"

namespace engine {
class ParticleEmitter;
class Transform;
}  // namespace engine

namespace rootmire {

class BaseEnemy;
class BasePlant;

// Every projectile of the player's side: the plants' shots, the earthquake's rocks and the bombs
// of allies and of the airstrike. Its owner creates it from a template, places it and throws it;
// from then on it follows a closed-form path of the time since the throw, tests the stretch it
// covered in a frame (or a circle at its new place) against the enemies, applies its effect on a
// hit and goes. It also goes when it passes the board's sides or bottom; there is no limit
// upward, since an arc comes back. Kinds give the damage, the path, the hit test and the impact.
class BaseAmmo : public engine::Behaviour {
 public:
  // Where every projectile flies: in front of the board.
  static constexpr float DEPTH = -7;
  // A flight never lasts longer: a shot that can never leave (straight up) ends here.
  static constexpr float MAX_FLIGHT_TIME = 30;

  // The identifier of the projectile kind whose impact came last; -1 before the first. Kept from
  // level to level: the parachuted boxes and the gorilla read it.
  static int ammo() { return _ammo; }

  // Set in the template: the hit effect (may be empty) and the kind's identifier.
  engine::Ref<engine::ParticleEmitter> effect;
  int ammoId = -1;
  // Set by the firing plant: the shot number and the plant, which refunds the shot's first hit.
  int wave = -1;
  engine::Ref<BasePlant> plant;

  // Starts a flight from the current place with a start velocity in world units per second; the
  // next step places it on its path. A velocity that is not finite ends the projectile.
  virtual void Throw(engine::Vector2 velocity);
  // The firing plant's gadget.
  void AddDamage(float value) { _damage += value; }

  float damage() const { return _damage; }
  float damageRadius() const { return _damageRadius; }
  float radius() const { return _radius; }
  float flightTime() const { return _time; }
  engine::Vector3 startPosition() const { return _startPosition; }
  engine::Vector3 startVelocity() const { return _startVelocity; }

 protected:
  // The kind's damage and radii; nothing in the base.
  virtual void Init() {}
  // Faces the velocity: called by Throw, so a kind that keeps it faces its start direction.
  virtual void SetRotation(engine::Vector3 velocity);
  // Every frame: stands still while the battle is paused, else moves, leaves the board or tests
  // for a hit. It goes on after the level has ended.
  virtual void Tick();
  // Places the projectile time seconds after the throw; nothing in the base.
  virtual void UpdatePosition(float /*time*/) {}
  // The kind's hit test for the stretch of one frame; nothing in the base.
  virtual void CheckCollision(engine::Vector3 /*oldPosition*/, engine::Vector3 /*newPosition*/) {}
  // The frame's hit test with the time since the throw; the base asks the two-position test.
  virtual void CheckCollision(engine::Vector3 oldPosition, engine::Vector3 newPosition, float deltaTime);
  // What a hit does; kinds call the base first: the last impact's kind, and the plant's refund.
  virtual void Impact(BaseEnemy* enemy);
  // The projectile leaves: its object is destroyed.
  virtual void Finish();

  // On creation: the character size and the kind's values.
  void Awake() override;
  void Update() override { Tick(); }

  // The first enemy of the registry (other than excludeEnemy) that the segment crosses receives
  // Impact: of two crossed in one frame, the one spawned first. With allEnemies every enemy it
  // crosses receives Impact, and the answer is the first hit.
  Gemtrix::IntersectResult IsCollisionPointEnemy(const Gemtrix::Segment& collider, bool allEnemies,
                                                 const BaseEnemy* excludeEnemy);
  // The first enemy only, none excluded.
  Gemtrix::IntersectResult IsCollisionPointEnemy(const Gemtrix::Segment& collider);
  // The same with a circle, always stopping at the first enemy.
  Gemtrix::IntersectResult IsCollisionCircleEnemy(const Gemtrix::Circle& collider);
  // The same walks over the shelves: the first shelf hit makes Impact(nullptr). No kind of ours
  // tests the shelves this way: a bomb asks whether a walker stands on the shelf it touches.
  Gemtrix::IntersectResult IsCollisionPointShelf(const Gemtrix::Segment& collider);
  Gemtrix::IntersectResult IsCollisionCircleShelf(const Gemtrix::Circle& collider);
  // A circle of radius _radius x R at centre against the enemies.
  void CheckCircle(engine::Vector2 centre);
  // The paths of the kinds, from the throw.
  void MoveOnLine(float time);
  void MoveOnParabola(float time);

  void MakeDamage(BaseEnemy& enemy) const;
  // The splash at the projectile's place: explosion boomId (none below 0); answers the kills.
  int MakeSplashDamage(int boomId, bool burn) const;
  // The same with the fire explosion.
  int MakeSplashDamage(bool burn) const;
  // Effects on every enemy whose box meets the splash circle, asked without a hit test.
  void MakeSplashSlowdown() const;
  void MakeSplashPoison(float time) const;
  // A short poison of a second.
  void MakeSplashPoison() const;
  void MakeSplashFreeze() const;
  // A copy of the hit effect at position, beside the projectile.
  void Effect(engine::Vector3 position) const;

  engine::Vector3 position() const;
  engine::Vector2 position2D() const;

  // The own transform, taken on creation.
  engine::Ref<engine::Transform> _transform;
  float _damage = 0;
  float _damageRadius = 0;  // R
  float _radius = 0;        // R
  float _time = 0;
  engine::Vector3 _startPosition;
  engine::Vector3 _startVelocity;

 private:
  // The shelf walk of both shapes: the first shelf the collider meets makes Impact(nullptr).
  template <class Shape>
  Gemtrix::IntersectResult ImpactFirstShelf(const Shape& collider);
  // The enemies whose box meets the splash circle.
  template <class Apply>
  void ForEachInSplash(Apply apply) const;
  bool OffBoard(engine::Vector3 position) const;

  // -1 again only when an application starts, that is once a run (and before every test).
  static inline int _ammo = -1;
  static inline const bool _reset = engine::OnReset([] { _ammo = -1; });
};

}  // namespace rootmire
