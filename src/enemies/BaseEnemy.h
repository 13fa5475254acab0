#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "battle/EnemyClass.h"
#include "battle/Gemtrix.h"
#include "engine/Behaviour.h"
#include "engine/LiveList.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reset.h"

namespace engine {
class Animation;
class AnimationState;
class AudioClip;
class AudioSource;
class GameObject;
class Mesh;
class ParticleEmitter;
class SkinnedMeshRenderer;
}  // namespace engine

namespace rootmire {

class Node;
class ZeroZed;

enum class ENEMY_SOUND : int { DEATH = 0, ATTACK = 1 };

// Base of everything hostile that can be hit: walkers, plates, rockets, fliers, bosses and their
// bullets. It owns the registry all hit tests walk, health and the damage rule, the cached hit box,
// the three effects with their timers, the phase timer and clip player the kinds' phase machines
// drive, the sound child, and the common death and retreat steps that report to the controller.
// The per-frame step runs after the frame's updates and animations, so hits always test the box
// of the previous completed step.
class BaseEnemy : public engine::Behaviour {
 public:
  // Every live enemy, in creation order. A loop that can create or end enemies walks a snapshot.
  static const engine::LiveList<BaseEnemy>& all() { return _all; }

  // Effects on every registered enemy; each kind decides whether it accepts. Answer how many did.
  static int SlowdownAll();
  static int FreezeAll();
  static void PoisonAll();

  // What the level controller scores kills and first sightings by: the kind's class name.
  virtual std::string_view GetType() const { return EnemyClass::BASE_ENEMY; }

  // Places a freshly spawned enemy; the timeline calls it right after creating it. Nothing here.
  virtual void Appearance() {}

  // The hit box cached at the end of the last per-frame step (Box::zero before the first).
  Gemtrix::Box GetCollider() const { return _collider; }
  virtual Gemtrix::IntersectResult IsCollision(const Gemtrix::Circle& circle);
  virtual Gemtrix::IntersectResult IsCollision(const Gemtrix::Segment& segment);
  virtual bool CanCollide();
  // Whether the enemy stands near the pumpkin's landing node; never in the base.
  virtual bool PumpkinCollide(const Node* node);

  virtual void StartDeath(bool burn);
  // Plays the attack sound.
  virtual void StartAttack();
  // Told to leave after an early win; a retreating enemy is scored as killed.
  virtual void StartRetire();

  // The kind's clip-name table, indexed by its clip enumeration; empty in the base.
  virtual std::span<const std::string_view> animName() const { return {}; }
  // Starts clip index `clip` at `time` (unless blend) and answers the time left in it; a clip the
  // kind lacks is logged, stops the player and answers 0.
  virtual float PlayAnim(int clip, float time, bool blend = false);

  // The phase timer's pace; 1 in the base, so effects change no speed of a kind that keeps it.
  virtual float GetCoef() { return 1; }
  // Health drops by value; at 0 or below the enemy dies, burning when burn is set.
  virtual void ApplyDamage(float value, bool burn = false);
  // The damaged look, once health falls to half: texture coordinates move a quarter to the right.
  virtual void ChangeState();

  virtual bool Slowdown(float time);
  virtual bool Freeze(float time);
  virtual void Poison(float time);
  // Slowdown and freeze off (not poison), their timers and visuals with them.
  virtual void SetDefaultEffect();
  virtual void UnsetPoisonEffect();

  // The grid row used for drawing order; 0 in the base.
  virtual int GetY() { return 0; }
  virtual bool CanEat();
  // The frog swallows the enemy: no more phase steps, damage or hits.
  virtual void StartEat() { _isEating = true; }

  float health() const { return _health; }
  float healthMax() const { return _healthMax; }
  bool isEating() const { return _isEating; }
  bool retireStarted() const { return _retireStarted; }
  float slowdownTime() const { return _slowdownTime; }
  float freezeTime() const { return _freezeTime; }
  float poisonTime() const { return _poisonTime; }
  float phaseTime() const { return _time; }
  int currentAnim() const { return _currentAnim; }

  // The damaged look lies this far to the right in every enemy texture.
  static constexpr engine::Vector2 DAMAGED_SHIFT{0.25f, 0};
  // Replaces mesh by a copy whose texture coordinates first .. first + count - 1 (as far as it
  // has them) are moved by shift; copies of a template share its mesh until they do this.
  static void ShiftTexture(std::shared_ptr<engine::Mesh>& mesh, engine::Vector2 shift, std::size_t first = 0,
                           std::size_t count = SIZE_MAX);

  void PlaySound(ENEMY_SOUND sound);
  // Plays clip on the sound child, when both exist.
  void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);

  // Set by the timeline at spawn.
  float pointsMul = 1;
  float speedScale = 1;
  // Per clip index of animName(): the clip's length in seconds, 0 for a clip the kind lacks.
  std::vector<float> animLength;

  // Set by the template.
  engine::Ref<engine::Animation> anim;
  engine::Ref<engine::SkinnedMeshRenderer> smr;
  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> smrAdd;
  engine::Ref<engine::GameObject> slowdownObject;
  engine::Ref<engine::ParticleEmitter> freezeObject;
  engine::Ref<engine::ParticleEmitter> freezeDestroyObject;
  engine::Ref<engine::GameObject> poisonObject;
  engine::Ref<engine::ParticleEmitter> poisonEmitter;
  std::shared_ptr<engine::AudioClip> deathSound;
  std::shared_ptr<engine::AudioClip> attackSound;

  // True only while a poison tick hits an enemy that was alive before it.
  static inline bool poisonAch = false;

 protected:
  // Health and clip lengths of the kind; nothing in the base.
  virtual void Init() {}
  // On creation: joins the registry, runs Init, makes the sound child, switches the effects off.
  virtual void Register();
  // On destruction: leaves the registry and both depth lists (EnemyDepthSort), whatever the kind
  // placed itself in.
  virtual void Unregister();
  // The hit box for the current pose: half a cell radius to each side, one radius up from the feet.
  virtual Gemtrix::Box _GetCollider();
  // A box from (x + left R, y + bottom R) to (x + right R, y + top R) around the enemy's position
  // (x, y), R being the cell radius: the shape every kind's hit box takes.
  Gemtrix::Box BoxInRadii(float left, float bottom, float right, float top) const;
  // Every frame after the ordinary updates: stands still while paused, else advances the phase
  // timer, the effects and the phase machine, then caches the hit box.
  virtual void Tick();
  // The kind's phase machine; nothing in the base.
  virtual void PhaseUpdate() {}
  virtual void UpdateEffect(float deltaTime);
  virtual void SetSlowdownEffect();
  virtual void SetFreezeEffect();
  virtual void SetPoisonEffect();

  void Awake() override { Register(); }
  void OnDestroy() override { Unregister(); }
  void LateUpdate() override { Tick(); }

  // The length of clip index `clip`, 0 for one outside the table: no lookup ever reads past it.
  float ClipLength(int clip) const;
  // The clip's state on the player, or nullptr without player or clip name.
  engine::AnimationState* ClipState(int clip) const;
  // animLength from the player: one entry per name of animName(), 0 for a clip it lacks.
  void ReadClipLengths();
  // The length the clip was authored with, whatever length the kind has set; 0 without it.
  float NaturalLength(int clip) const;
  // Sets a clip's length and plays it at the speed that fits its authored length into it.
  void SetClipLength(int clip, float length);
  void SetClipSpeed(int clip, float speed);
  // 1 for a clip the player lacks.
  float ClipSpeed(int clip) const;
  // The speeds of the clips an effect changes, saved into speeds the first time; later calls
  // keep them.
  void SaveClipSpeeds(const std::vector<int>& clips, std::vector<float>& speeds) const;
  // Plays the clips at their saved speeds times factor; nothing before they are saved.
  void ScaleClipSpeeds(const std::vector<int>& clips, const std::vector<float>& speeds, float factor);
  engine::AudioSource* audioSource() const;

  float _health = 0;
  float _healthMax = 0;
  Gemtrix::Box _collider = Gemtrix::Box::zero;
  bool _retireStarted = false;
  int _currentAnim = -1;
  float _currentAnimPos = -1;
  float _time = 0;
  float _slowdownTime = 0;
  float _freezeTime = 0;
  float _poisonTime = 0;
  engine::Ref<ZeroZed> _audio;
  bool _isEating = false;

 private:
  void PauseStep();
  void ResumeClip();
  // The hit box exists once a step has computed it: until then the enemy stands nowhere yet.
  bool _hasCollider = false;

  engine::LiveList<BaseEnemy>::Entry _registered;

  static inline engine::LiveList<BaseEnemy> _all;
  static inline const bool _reset = engine::OnReset([] {
    _all.Clear();
    poisonAch = false;
  });
};

}  // namespace rootmire
