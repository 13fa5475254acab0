#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "enemies/bosses/BossBullet.h"
#include "enemies/bosses/DefaultBoss.h"

namespace engine {
class AudioSource;
class ParticleEmitter;
class Transform;
}  // namespace engine

namespace rootmire {

// The cannon boss's phases; the value is also the clip index.
enum class GRENADORN_PHASE : int {
  NO = -1,
  RELOAD_START = 0,
  RELOAD_LOOP = 1,
  RELOAD_END = 2,
  SPECIAL_1 = 3,
  SPECIAL_2 = 4,
  ATTACK_MISS_START = 5,
  ATTACK_MISS_END = 6,
  ATTACK_1_START = 7,
  ATTACK_1_END = 8,
  ATTACK_2_START = 9,
  ATTACK_2_END = 10,
  DEATH = 11,
  RETIRE = 12,
  ALL = 13,
};

// The cannon boss's sounds, by their place in its template's list.
enum class GRENADORN_SOUND : int { SPECIAL_1 = 0, MISFIRE = 1, SPECIAL_2 = 2 };

// The cannon boss, the boss of GRENADORN levels: it reloads its cannon in a long loop and then
// shows a special: a gesture, a misfire whose ball drops short in front of it, or every eighth
// time an aimed shot whose ball flies onto a bed. Its texture holds four looks side by side in u.
class Grenadorn : public DefaultBoss {
 public:
  static constexpr int CLIP_COUNT = static_cast<int>(GRENADORN_PHASE::ALL);
  static constexpr int STAGE_COUNT = 2;

  // Set in the template: 0 with SPECIAL_1, 1 with the misfire, 2 with SPECIAL_2.
  std::vector<std::shared_ptr<engine::AudioClip>> sounds;
  engine::Ref<engine::Transform> ball;  // the ball's look before loading
  engine::Ref<engine::ParticleEmitter> stars;
  engine::Ref<engine::AudioSource> boomSound;
  engine::Ref<engine::ParticleEmitter> boomFx;  // the muzzle flash, where balls start
  engine::Ref<GrenadornBullet> bullet;

  static std::string_view ClipName(GRENADORN_PHASE phase);

  std::string_view GetType() const override { return EnemyClass::GRENADORN; }
  std::span<const std::string_view> animName() const override { return _animName; }
  void ApplyDamage(float value, bool burn = false) override;

  GRENADORN_PHASE phase() const { return _phase; }
  bool charged() const { return _charged; }
  int reloadLoopCount() const { return _reloadLoopCount; }
  int specialCount() const { return _specialCount; }
  int damageStage() const { return _dmg; }

 protected:
  void Init() override;
  void PhaseUpdate() override;
  void Death() override;
  int BubbleCount() const override { return LanguageBubbleCount(); }
  Gemtrix::Box _GetCollider() override;

 private:
  void NextPhase();
  GRENADORN_PHASE ReloadEnd();
  GRENADORN_PHASE StartSpecial();
  GRENADORN_PHASE Miss();
  void Shot();
  // A ball at the muzzle, parented where the boss is.
  GrenadornBullet* NewBall();
  void SetPhase(GRENADORN_PHASE phase);
  void PlaySound(GRENADORN_SOUND sound);
  void PlayStars();
  static int DrawReloadLoops();

  static const std::array<std::string_view, CLIP_COUNT> _animName;
  static constexpr std::array<float, STAGE_COUNT> _percent{0.75f, 0.25f};

  bool _charged = false;
  GRENADORN_PHASE _phase = GRENADORN_PHASE::NO;
  int _reloadLoopCount = 0;
  int _specialCount = 0;
  int _dmg = 0;
};

}  // namespace rootmire
