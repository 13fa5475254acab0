#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "data/PLANT_TYPE.h"
#include "data/UPGRADE_ENTITY.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Animation;
class AnimationState;
class AudioClip;
class AudioSource;
}  // namespace engine

namespace rootmire {

class AmmoDisplay;
class BaseAmmo;
class BubleText;
struct HeadPhase;

// The plant's phases; the values index its clip names and phase lengths, and the plant control
// reads them.
enum class PLANT_PHASE : int {
  NO = -1,
  IDLE = 0,
  AIM_START = 1,
  AIM_LOOP = 2,
  ATTACK = 3,
  ATTACK_LOOP = 4,
  ATTACK_END = 5,
  RELOAD_START = 6,
  RELOAD_LOOP = 7,
  RELOAD_END = 8,
  VICTORY = 9,
  ALL = 10,
};

// A plant kind's tuning, made by the kind's Init.
struct PlantParameter {
  static constexpr int PHASE_COUNT = static_cast<int>(PLANT_PHASE::ALL);

  // Seconds per phase; 0 skips the phase.
  std::array<float, PHASE_COUNT> phaseLength{};
  int attackLoopCount = 0;     // shots after the first of one attack
  int reloadLoopCount = 0;     // reload loops per reload
  int ammoCount = 0;           // shots per load
  float ammoDispersion = 0;    // spread in degrees
  float attackLoopPeriod = 0;  // the length of ATTACK and of each ATTACK_LOOP

  PlantParameter() = default;
  PlantParameter(int attackLoops, int reloadLoops, int ammo, float dispersion, float loopPeriod)
      : attackLoopCount(attackLoops),
        reloadLoopCount(reloadLoops),
        ammoCount(ammo),
        ammoDispersion(dispersion),
        attackLoopPeriod(loopPeriod) {}

  // The length of a phase; 0 for NO, ALL and anything else outside the table.
  float Length(PLANT_PHASE phase) const;
};

// Every plant that defends the beds. The plant control creates it from a template, hands it the
// player's aim points and releases, and the base runs a phase machine over its clips: it rises to
// aim, fires one shot or a burst on release, pays for the shot and refunds it on its first hit,
// reloads in loops once its load is spent, keeps the ammo indicator under it current, turns its
// head toward the aim point and draws the aim line after each frame. Kinds give the tuning, make
// and throw the projectile, turn the head and draw the line; the pumpkin replaces most of the
// machine. Positions are world positions; R is CONST::CELL_RADIUS.
class BasePlant : public engine::Behaviour {
 public:
  // Size against the character size.
  static constexpr float SIZE = 0.8f;
  static constexpr int GADGET_LEVEL_MAX = 3;
  // The bubble template the plants speak with: "reloading".
  static constexpr int RELOAD_BUBBLE = 4;
  // The clips every plant template must have: without them the phase machine has no pace.
  static constexpr std::array<PLANT_PHASE, 4> REQUIRED_PHASES{PLANT_PHASE::IDLE, PLANT_PHASE::AIM_START,
                                                              PLANT_PHASE::AIM_LOOP, PLANT_PHASE::ATTACK};

  // The clip name of a phase (_animName); empty for NO and ALL.
  static std::string_view ClipName(PLANT_PHASE phase);

  // Set in the template.
  std::array<engine::Ref<engine::Transform>, 2> upgrade;  // shown from upgrade level 1, 2
  engine::Ref<engine::Animation> anim;
  UPGRADE_ENTITY upgradeEntity = UPGRADE_ENTITY::FERTILIZER;
  std::shared_ptr<engine::AudioClip> relSound;
  engine::Ref<BaseAmmo> ammo;
  engine::Ref<AmmoDisplay> ammoInfo;
  engine::Ref<engine::Transform> mouth;  // where shots start and aim lines begin
  engine::Ref<engine::Transform> head_;  // the bone RotateHead turns
  std::array<engine::Ref<engine::GameObject>, GADGET_LEVEL_MAX> gadgets;  // glows of gadget levels 1..3

  PlantParameter param;
  // The gadget glow on show.
  engine::Ref<engine::GameObject> glow;

  // The kind, which picks its shot cost, gadget tables and reload saving.
  virtual PLANT_TYPE type() const { return PLANT_TYPE::NONE; }

  // The first required clip the template lacks, or empty when it has them all.
  std::string_view MissingClip() const;

  // Re-reads the upgrade level (bought during the level, or a trial started or ended).
  virtual void AfterUpgrade();
  // Whether a press at position hits the plant.
  virtual bool HitTest(engine::Vector2 position) const;
  // Rises to aim from IDLE and takes position as the aim point when it lies far enough right.
  virtual void Aim(engine::Vector2 position);
  // The release: fires, or asks for a shot as soon as the plant has risen; during a reload,
  // the reload bubble.
  virtual void Shot();
  // A boss stomp's release; the base treats it as any release.
  virtual void Shot(bool quake);
  // Reloads now, shots left or not (after a boss stomp).
  virtual void StartReload();
  // The full load on the indicator: the plant has landed.
  virtual void SetInfo();
  // The level is won: the final pose.
  virtual void Victory();
  // A gadget from a carrot box: more shots, fewer reload loops and a glow, up to level 3.
  void TakeGadget();
  // A projectile of shot number wave hit an enemy: the first hit of each shot refunds it.
  void ImpactAmmo(int wave);

  PLANT_PHASE phase() const { return _phase; }
  float phaseTime() const { return _time; }
  int ammoCount() const { return _ammoCount; }
  int wave() const { return _wave; }
  int GetGadgetLevel() const { return _gadgetLevel; }
  int upgradeValue() const { return _upgradeValue; }
  engine::Vector2 aimPosition() const { return _aimPosition; }
  bool mustShot() const { return _mustShot; }
  BubleText* buble() const;

 protected:
  // Kinds make param, then call the base, which takes the phase lengths from the clips.
  virtual void Init();
  // A smaller tap area than the one a plant is made with; nothing calls it.
  virtual void InitParameters();
  // One shot: a copy of the ammo template at the mouth, with the gadget's damage, the wave and
  // this plant; null without a template. It throws nothing: the kinds make their projectile
  // here and throw it.
  virtual BaseAmmo* MakeShot();
  // Turns head_ toward the aim point, after the animation posed it; nothing in the base.
  virtual void RotateHead() {}
  // The phase clock and its ends; kinds that replace the machine override it.
  virtual void UpdatePhase();
  // The step at the end of a phase: acts on the phase that ended, enters the next, skips the
  // phases without a clip and starts the new phase's clip.
  virtual void NextPhase(bool blend);
  // Without a cross-fade; nothing calls it.
  void NextPhase() { NextPhase(false); }
  // A phase has begun with its clip; nothing in the base.
  virtual void PhaseStarted() {}
  // Draws the aim line after the frame was drawn, only while aiming; nothing in the base.
  virtual void ShowAim() {}
  // A trajectory drawing of its own; nothing draws one, and nothing calls it.
  virtual void ShowTraectory() {}

  // On creation: scale, the aim-line callback, Init, an empty indicator.
  virtual void Register();
  virtual void Unregister();

  void Awake() override { Register(); }
  // The first frame: the added-damage upgrade saves reload loops.
  void Start() override { ApplyReloadSaving(); }
  void LateUpdate() override { Tick(); }
  void OnDestroy() override { Unregister(); }

  // Every frame, after the animation posed the figure: decorations, head, phase, or the pause.
  virtual void Tick();
  // Pays for the shot when spendPoints (a new wave), then the kind's shot.
  BaseAmmo* MakeShot(bool spendPoints);
  // The gadget's added damage for a projectile of this kind.
  void AddGadgetDamage(BaseAmmo& shot) const;
  // The indicator's reload fill for the time left of the whole reload.
  void UpdateReload();
  void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
  // Plays the clip of phase at once (or cross-faded) from the phase clock.
  void PlayPhaseClip(PLANT_PHASE phase, bool blend);
  void HideBuble();
  void ShowBuble(float time);

  // The clip state of a phase, or null without player or clip.
  engine::AnimationState* ClipState(PLANT_PHASE phase) const;
  // The mouth's world position (the plant's own without a mouth).
  engine::Vector3 MouthPosition() const;
  // Unit vector from the mouth to the aim point at depth 0.
  engine::Vector3 AimDirection() const;
  // The aim point's direction seen from the mouth, in degrees.
  float AimAngle() const;
  // Dots of the aim line, drawn with the registry's aim material.
  static void DrawDot(engine::Vector2 position);
  // The straight aim line from the mouth while aiming, up to the first point not inside.
  void ShowStraightAim(bool (*inside)(engine::Vector2)) const;
  // The lobbing kinds: the arc through the aim point, its launch and its aim line.
  engine::Vector2 ArcVelocity() const;
  void ShowArcAim() const;
  // The lobbing kinds aim for six plays of their aim clip, played at a third of its speed.
  void SlowAimLoop();

  enum class HEAD_AXIS : int { X = 0, Y = 1 };
  using HeadRule = float (*)(const HeadPhase& at, float animated, float target);
  // Writes one Euler angle of head_ by rule from the angle the animation posed this frame; the
  // other two stay as animated.
  void TurnHead(HEAD_AXIS axis, float target, HeadRule rule);

  PLANT_PHASE _phase = PLANT_PHASE::NO;
  int _attackLoopCount = 0;
  int _reloadLoopCount = 0;
  engine::Rect _hitRect;
  engine::Vector2 _aimPosition;
  bool _mustShot = false;
  bool _canBuble = true;
  engine::Ref<BubleText> _buble;
  int _wave = 0;
  std::vector<int> _waves;
  float _time = 0;
  float _currentAnimPos = -1;
  bool _clipWasPlaying = false;  // a clip played when the pause saved its time
  int _upgradeValue = 0;
  int _gadgetLevel = 0;
  int _ammoCount = 0;

 private:
  void ApplyReloadSaving();
  void UpdateDecorations();
  void PauseClip();
  void ResumeClip();
  engine::AudioSource* AddAudio();

  // The clip names, by phase.
  static const std::array<std::string_view, PlantParameter::PHASE_COUNT> _animName;

  engine::Ref<engine::AudioSource> _audio;
  engine::Event<>::Token _aimCallback = 0;
};

}  // namespace rootmire
