#pragma once

#include <memory>
#include <string_view>

#include "enemies/JumpEnemy.h"

namespace rootmire {

// A tough walker that, once below half its health, breaks into a run at its next cell: it shouts,
// then covers each half cell in about 0.4 of its walking time and keeps to its own shelf as long
// as its lane allows.
class Quorlan : public JumpEnemy {
 public:
  std::string_view GetType() const override { return EnemyClass::QUORLAN; }
  // While running, a request for the walk plays the run.
  float PlayAnim(int clip, float time, bool blend = false) override;
  using JumpEnemy::PlayAnim;
  void ApplyDamage(float value, bool burn = false) override;
  void StartMoveToCell(std::shared_ptr<Node> node) override;
  bool StartSpecial() override;
  void StartSpecialEnd() override;

  bool running() const { return _spc; }

  // Set by the template: the shout as the run starts.
  std::shared_ptr<engine::AudioClip> specSound;

 protected:
  void Init() override;
  // The walker's step; one swallowed by the frog counts toward an achievement.
  void Unregister() override;
  Gemtrix::Box _GetCollider() override;

 private:
  bool _spc = false;
};

}  // namespace rootmire
