#pragma once

#include "battle/EnemyClass.h"
#include "enemies/BaseEnemy.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace rootmire {

// A parachuted target box of the timeline, marked with a plant: it must be shot down with that
// plant's projectile. A right hit scores box points toward the level's quota, a wrong hit or a
// box that falls past the board costs points. It falls straight down, swaying, from a random
// column, and keeps falling after the level has ended.
class AeroEnemy : public BaseEnemy {
 public:
  // Falling speed in cell heights per second, before the spread; its clock runs at twice real time.
  static constexpr float SPEED = 0.5f;
  static constexpr int BOX_KIND_COUNT = 6;

  // The child that shows the box; its position is the box's.
  engine::Ref<engine::GameObject> box;
  // The first-sighting hint has been asked for.
  bool wasView = false;

  std::string_view GetType() const override { return EnemyClass::AERO_ENEMY; }
  // The box kind 0..5 (pepper, cucumber, tomato, sunflower, peas, corn): the timeline sets it from
  // the entry's type before the box appears. An unknown kind is logged and kept at 0.
  void SetId(int id);
  int id() const { return _id; }
  // Takes its place two rows above the board, with its kind's look and health.
  void Appearance() override;
  // Scored by the kind of the projectile that hit last, then gone at once.
  void StartDeath(bool burn) override;

  float points() const { return _points; }
  float penalty() const { return _penalty; }

 protected:
  // A square of one cell radius around the box.
  Gemtrix::Box _GetCollider() override;
  void PhaseUpdate() override;

 private:
  engine::Vector3 boxPosition() const;

  engine::Vector3 _startPosition;
  float _speed = SPEED;
  int _id = 0;
  float _points = 0;
  float _penalty = 0;
};

}  // namespace rootmire
