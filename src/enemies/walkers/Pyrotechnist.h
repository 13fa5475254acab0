#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "enemies/JumpEnemy.h"
#include "engine/Object.h"

namespace engine {
class AudioClip;
class ParticleEmitter;
class Renderer;
class Transform;
}  // namespace engine

namespace rootmire {

class PyrotechnistRocket;

// A walker with a firework rocket on its back. Between columns 4 and 8 it may plant the rocket on
// the free cell behind it, where the rocket stands for 6 s and then flies at a bed. Now and then
// the rocket's wick burns for 2 s; a tap on it then sets the rocket off on its back: a special
// death that ends in a burning blast. It leaves facing the beds.
class Pyrotechnist : public JumpEnemy {
 public:
  std::string_view GetType() const override { return EnemyClass::PYROTECHNIST; }
  // The walker's death; a rocket it still carries is credited too.
  void StartDeath(bool burn) override;
  void NextPhase(bool blend) override;
  // The planting, at a cell of columns 4 to 8 with a dark wick and a free cell behind.
  bool StartSpecial() override;
  // Lets go of the rocket, which stands where it is.
  void StartSpecialEnd() override;
  void StartEscape() override;

  // Lights the wick 1.5 s from now unless it burns already. Nothing in the game calls it; it is
  // kept for an animation event to call.
  void MustFire();
  // The wick burns and the pyrotechnist walks or jumps, not burning: a tap sets the rocket off.
  bool WickEnabled() const;
  // The rocket goes off on its back: both are credited, and its blast follows the death clip.
  void StartSpecialDeath();

  bool carrying() const { return _isItem; }
  float wickTime() const { return _wickTime; }

  // Set by the template.
  engine::Ref<PyrotechnistRocket> rocket;  // a child whose renderer is off until planted
  // The carried rocket's bones; the first pulses while the wick burns and centres the blast.
  std::vector<engine::Ref<engine::Transform>> itemBones;
  engine::Ref<engine::ParticleEmitter> wick;  // sparks of the burning wick
  engine::Ref<engine::ParticleEmitter> fire;  // fire of the special death
  engine::Ref<engine::Renderer> rocketRenderer;
  // 0 the wick lights, 1 the special death, 2 planting the rocket.
  std::vector<std::shared_ptr<engine::AudioClip>> spec_sounds;

 protected:
  void Init() override;
  void Start() override;
  Gemtrix::Box _GetCollider() override;
  // The walker's step, then the wick: its countdown while carried, its burning window, and the
  // carried rocket hidden once planted.
  void Tick() override;

 private:
  void UpdateWick();
  // Shows the burning wick at share c (0 to 0.5 and back) of its window.
  void ShowBurningWick(float c);
  void HideCarriedRocket();
  void Rearm();
  void PlaySpecSound(std::size_t index);

  bool _isItem = true;
  float _wickTime = 0;
  engine::Vector3 _restBoneScale = engine::Vector3::one();
};

}  // namespace rootmire
