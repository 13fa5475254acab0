#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/TemplateRegistry.h"
#include "data/ENEMY_TYPE.h"
#include "data/EnemyAppearance.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Reset.h"

namespace engine {
class Animation;
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine

namespace rootmire {

class BaseEnemy;
class DefaultBoss;
class FlyAmmo;
class Frog;

// The battle scene's scheduler of enemies. At the level start it clears the previous run's
// actors, places the boss and computes the wave marks; every frame of play it releases the
// entries of the level's timeline by time, by the boss's health or by waiting for the field to
// clear, cycles the loop list of a boss level with a score penalty, or ends a level without one
// once its field is clear. Every enemy it creates is a child of its object.
class Enemies : public engine::Behaviour {
 public:
  // The damage that still hurts an enemy after the level has ended.
  static constexpr float DEATH_DAMAGE = 10000;
  // 0..6 ambient sounds, 7 the untouchable power-up, 8 the wave horn.
  static constexpr int SOUND_COUNT = 9;
  static constexpr int UNTOUCHABLE_SOUND = 7;
  static constexpr int WAVE_SOUND = 8;

  // Set on the scene.
  std::vector<std::shared_ptr<engine::AudioClip>> sounds;
  engine::Ref<engine::Animation> attack;       // the wave horn's animation
  engine::Ref<engine::Transform> secretBoxes;  // placed instead of a boss on SECRET levels
  engine::Ref<Frog> frogTemplate;              // the frogs sent by the timer
  engine::Ref<FlyAmmo> flyAmmoTemplate;        // held, but nothing sends a fly

  // 1 at level start, halved when the main list runs out and at every wrap of the loop list;
  // copied into every new enemy.
  static inline float pointsMul = 1;
  // The level ended by a missed box-points quota after the main list; blocks a second end until
  // the list is replayed.
  static inline bool gourmetEnd = false;

  static Enemies* instance() { return _this; }

  // Prepares the scheduler for the level in the controller; nothing without a scheduler.
  static void StartLevel();
  // Creates one enemy of the type as a child of the scheduler; null for WAVE, for a type with
  // no template and without a scheduler. The two-argument form is not a paratrooper.
  BaseEnemy* NewEnemy(ENEMY_TYPE type, bool notDescent, float speedScale);
  BaseEnemy* NewEnemy(ENEMY_TYPE type, float speedScale) { return NewEnemy(type, true, speedScale); }
  // A plane's paratrooper.
  static BaseEnemy* DescentEnemy(ENEMY_TYPE type);
  // What an entry is worth, with what it brings along; 0 for types outside 1..28.
  static int GetEnemyPoints(ENEMY_TYPE type);
  // An early win: every enemy retreats, the entries not yet released are credited, and the
  // scheduler stops until the next level start.
  static void StartWin();
  // Replays the main list after a continue.
  static void StartWave();
  // Damage from an enemy that reached the boss.
  static void ApplyDamageBoss(float value);
  // The boss's health over its maximum; 0 without a boss.
  static float bossHealthPercent();
  // After a continue: a boss already dead or every carrot through wins now.
  static void CheckBossWin();
  static void KillCarrot();
  static void ReachCarrot();
  static void Untouchable();
  // The parent of pop-up texts, bubbles and explosions; null without a scheduler.
  static engine::Transform* GetTransform();

  float levelTime = 0;  // the sum of the main list's delta times
  float time() const { return _time; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Prepare();
  void PlaceBoss();
  void PlaceSecretBoxes();
  // The level's boss when it is a standing one; null for none and for the walking boss.
  DefaultBoss* StandingBoss() const;
  void InitWaves();
  void PlayAmbientSound();
  void UpdateMainList();
  void ReleaseMainEntries();
  void UpdateAfterMainList();
  void ReleaseLoopEntries();
  // The ally planes and the frog, each on its own random timer.
  void SendAllies();
  void SendGoodPilot(TemplateRegistry::ALLY_SLOT kind, float minTime, float maxTime, float& timer);
  void UpdateProgress() const;
  void PlaySound(int index);
  // Enemies alive besides the grave plates.
  static int LivingCount();
  engine::AudioSource* audioSource() const;

  float _time = 0;
  float _appearanceTime = 0;
  int _currentAppearanceEnemy = 0;
  int _currentAppearanceLoopEnemy = 0;
  std::optional<EnemyAppearance> _currentEnemyAppearance;  // the main-list entry released last
  engine::Ref<BaseEnemy> _boss;
  bool _slurvaneCalled = false;  // the walking boss was asked for this level
  int _carrotKillCount = 0;
  int _carrotCount = 0;
  float _soundTime = 5;
  float _timePilot = 0;
  float _timeBaron = 0;
  float _timeFrog = 0;
  bool _isGoodPilot = false;
  bool _isGoodBaron = false;
  bool _isFrog = false;
  bool _wasntFirstGoodPilot = true;

  static inline Enemies* _this = nullptr;
  static inline const bool _reset = engine::OnReset([] {
    _this = nullptr;
    pointsMul = 1;
    gourmetEnd = false;
  });
};

}  // namespace rootmire
