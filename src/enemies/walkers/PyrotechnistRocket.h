#pragma once

#include <memory>
#include <string_view>

#include "enemies/BaseEnemy.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class AudioClip;
class ParticleEmitter;
}  // namespace engine

namespace rootmire {

enum class ROCKET_PHASE { NO = -1, STAY = 0, FLY = 1 };

// A pyrotechnist's firework rocket. It is an enemy from the moment its carrier is created: a
// child of the carrier, hidden and inert while carried (NO). Planted, it stands on its cell for
// 6 s, swelling and sparkling, and can be shot (STAY); then it flies for 2 s at a bed (FLY),
// where it costs one point of health. Shot down, it bursts and burns the enemies around it.
class PyrotechnistRocket : public BaseEnemy {
 public:
  std::string_view GetType() const override { return EnemyClass::PYROTECHNIST_ROCKET; }
  // Standing on the board, from row y.
  void Stay(int y);
  // Takes off toward a bed that can be attacked, or over the board when none can.
  void Fly();

  // Only a standing rocket can be hit, crushed or eaten.
  bool CanCollide() override;
  bool PumpkinCollide(const Node* node) override;
  // Shot down: it bursts, burning the enemies around it, and is credited.
  void StartDeath(bool burn) override;
  int GetY() override { return _y; }
  bool CanEat() override;

  ROCKET_PHASE phase() const { return _phase; }
  // The bed it flies at: 0 or 1, 2 for none.
  int target() const { return _target; }

  // The cell it stands on, reserved from the planting until it takes off or goes.
  std::shared_ptr<Node> node;
  // Set by the template.
  engine::Ref<engine::ParticleEmitter> stars;  // sparkle while planted
  engine::Ref<engine::ParticleEmitter> fire;   // exhaust in flight
  std::shared_ptr<engine::AudioClip> sound;    // take-off

 protected:
  void Init() override;
  // The base step, then the sparkle off until it is planted.
  void Register() override;
  // The base step (which drops the depth-list entry), then frees its cell.
  void Unregister() override;
  Gemtrix::Box _GetCollider() override;
  void PhaseUpdate() override;

 private:
  void UpdateStay();
  void UpdateFlight();
  void Burst();

  ROCKET_PHASE _phase = ROCKET_PHASE::NO;
  engine::Vector3 _startScale = engine::Vector3::one();
  int _y = 0;
  int _target = 2;
  engine::Vector3 _startFlyPosition;
  engine::Vector3 _endFlyPosition;
};

}  // namespace rootmire
