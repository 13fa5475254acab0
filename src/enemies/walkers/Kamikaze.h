#pragma once

#include <memory>
#include <string_view>

#include "enemies/JumpEnemy.h"
#include "engine/Object.h"

namespace engine {
class AudioClip;
}

namespace rootmire {

class KamikazeWick;

// A fast walker with a lit fuse on its head: it blows itself up at the bed, and while its wick
// burns a tap on it sets the charge off early, burning the enemies around it.
class Kamikaze : public JumpEnemy {
 public:
  std::string_view GetType() const override { return EnemyClass::KAMIKAZE; }
  void StartDeath(bool burn) override;
  void NextPhase(bool blend) override;

  // Walking or jumping, and not burning: the only time its wick counts down, burns and can be
  // tapped.
  bool WickEnabled() const;
  // The wick catches fire.
  void FireWick();
  // The tap's blast: the kamikaze is spent first, so that its own splash cannot kill it again,
  // then it goes without a death of its own and is reported killed once.
  void BlowUpByWick();

  // Set by the template.
  engine::Ref<KamikazeWick> wick;
  std::shared_ptr<engine::AudioClip> specSound;  // the wick catching fire

 protected:
  void Init() override;
  Gemtrix::Box _GetCollider() override;

 private:
  // The wick's tip, where its blasts go off; its own feet without a wick.
  engine::Vector3 WickPosition() const;
};

}  // namespace rootmire
