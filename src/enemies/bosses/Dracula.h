#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "enemies/bosses/DefaultBoss.h"

namespace engine {
class ParticleEmitter;
}

namespace rootmire {

// The vampire's phases; the value is also the clip index.
enum class DRACULA_PHASE : int {
  NO = -1,
  IDLE = 0,
  IDLE_1 = 1,
  IDLE_2 = 2,
  IDLE_3 = 3,
  IDLE_4 = 4,
  DEATH = 5,
  DEATH_END = 6,
  RETIRE = 7,
  ALL = 8,
};

// The vampire, the boss of DRACULA levels: shots, explosions and poison cannot hurt it; it loses
// health only to the carrot bombs that walk right into it. Meanwhile it idles, shows one of three
// variations every six to eleven loops, flinches at three damage stages while idling and, when
// its health is gone, dies (with its death effect) or retreats.
class Dracula : public DefaultBoss {
 public:
  static constexpr int CLIP_COUNT = static_cast<int>(DRACULA_PHASE::ALL);
  static constexpr int STAGE_COUNT = 3;
  // A clip the template lacks still takes this long, so that the vampire cycles and ends.
  static constexpr float MISSING_CLIP_LENGTH = 0.5f;

  // Set in the template: 0 with IDLE_1, 1 with IDLE_2, 2 with the flinch IDLE_3, 3 with IDLE_4.
  std::vector<std::shared_ptr<engine::AudioClip>> sounds;
  // The death effect; replaced by its live copy when it is shown.
  engine::Ref<engine::ParticleEmitter> fx;

  // The variation an idle end with draw v leads to.
  static DRACULA_PHASE Variation(float v);
  static std::string_view ClipName(DRACULA_PHASE phase);

  std::string_view GetType() const override { return EnemyClass::DRACULA; }
  std::span<const std::string_view> animName() const override { return _animName; }
  // Nothing the player throws hurts it.
  void ApplyDamage(float /*value*/, bool /*burn*/ = false) override {}
  // The only damage it takes: a carrot bomb that reached it.
  void ApplyDamageBoss(float value) override;

  DRACULA_PHASE phase() const { return _phase; }
  int damageStage() const { return _dmg; }
  int idleLoopCount() const { return _idleLoopCount; }

 protected:
  void Init() override;
  void PhaseUpdate() override;
  void Death() override;
  Gemtrix::Box _GetCollider() override;

 private:
  void NextPhase();
  DRACULA_PHASE IdleEnd();
  void SetPhase(DRACULA_PHASE phase);
  void ShowDeathEffect();
  void PlaySound(int sound);
  static int DrawIdleLoops();

  static const std::array<std::string_view, CLIP_COUNT> _animName;
  static constexpr std::array<float, STAGE_COUNT> _percent{0.75f, 0.5f, 0.25f};

  DRACULA_PHASE _phase = DRACULA_PHASE::NO;
  int _idleLoopCount = 0;
  int _dmg = 0;
};

}  // namespace rootmire
