#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "enemies/BaseEnemy.h"
#include "engine/LiveList.h"
#include "engine/Math.h"
#include "engine/Reset.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace rootmire {

class Shelf;

// The walker's phases, in the order the range tests rely on: below MOVE_IN_CELL it is still
// landing, up to SPECIAL_END it may be slowed or frozen, up to ATTACK_LOOP poisoned and hit,
// below ATTACK_START eaten.
enum class JUMP_ENEMY_PHASE : int {
  NO = -1,
  LAND_START = 0,
  LAND_LOOP = 1,
  LAND_END = 2,
  MOVE_IN_CELL = 3,
  MOVE_TO_CELL = 4,
  JUMP_START = 5,
  JUMP = 6,
  JUMP_END = 7,
  SPECIAL_START = 8,
  SPECIAL_END = 9,
  CHANGE_START = 10,
  CHANGE = 11,
  CHANGE_END = 12,
  ATTACK_START = 13,
  ATTACK_LOOP = 14,
  ESCAPE_START = 15,
  ESCAPE = 16,
  DEATH_START = 17,
  DEATH_LOOP = 18,
  DEATH_SPECIAL = 19,
  ALL = 20,
};

// The walker clip table: each value indexes JumpEnemy's clip names and animLength.
enum class JUMP_ENEMY_ANIM : int {
  NO = -1,
  LAND_LOOP = 0,
  LAND_END = 1,
  MOVE = 2,
  JUMP_START = 3,
  JUMP = 4,
  JUMP_END = 5,
  MOVE_2 = 6,
  JUMP_START_2 = 7,
  JUMP_2 = 8,
  JUMP_END_2 = 9,
  SPECIAL_START = 10,
  SPECIAL_END = 11,
  ATTACK_START = 12,
  ATTACK_LOOP = 13,
  ATTACK_START_2 = 14,
  ATTACK_LOOP_2 = 15,
  DEATH_START = 16,
  DEATH_LOOP = 17,
  DEATH_2 = 18,
  DEATH_LOOP_2 = 19,
  ALL = 20,
};

// The walker: every ground enemy that enters the board, walks cell by cell along the shelves and
// jumps between them over the move graph toward a bed, attacks it, switches to the other bed when
// its own is empty, and escapes, dies or walks off the board. The live walkers are kept in drawing
// order, which sets their depth. Effects only slow or stop their walking on a shelf; a freeze met
// in the air waits for the next cell. Death is a fall off the board or a one-second burn.
class JumpEnemy : public BaseEnemy {
 public:
  static constexpr int CLIP_COUNT = static_cast<int>(JUMP_ENEMY_ANIM::ALL);
  // Every jump lasts this long, whatever its clip's natural length.
  static constexpr float JUMP_TIME = 0.6f;
  // The name of a clip of the walker table; empty for NO and ALL.
  static std::string_view ClipName(JUMP_ENEMY_ANIM clip);
  // The walker table's clip names, by JUMP_ENEMY_ANIM.
  static std::span<const std::string_view> ClipNames() { return _animName; }

  // Live walkers sorted by (priority, row) ascending: later entries are drawn nearer.
  static const engine::LiveList<JumpEnemy>& all() { return _all; }
  // front: in front of the walkers of an equal key, else behind them. Every walker's depth is
  // then set from its place.
  static void Add(JumpEnemy* enemy, bool front = true);
  // Leaves the list; the others keep their depths.
  static void Remove(JumpEnemy* enemy);
  static void Sort();
  void Resort(bool front);

  std::string_view GetType() const override;
  // Enters on a start node: leftward walkers never on the row of the one before.
  void Appearance() override;
  // descent: dropped into column position + 4 from above; else on the start node position.
  void Appearance(bool descent, int position);

  bool CanCollide() override;
  bool PumpkinCollide(const Node* node) override;
  void StartDeath(bool burn) override;
  void StartAttack() override;
  std::span<const std::string_view> animName() const override { return _animName; }
  float GetCoef() override;
  bool Slowdown(float time) override;
  bool Freeze(float time) override;
  void Poison(float time) override;
  void SetDefaultEffect() override;
  int GetY() override;
  bool CanEat() override;
  void StartEat() override;

  // The step taken when a phase's clip has run out.
  virtual void NextPhase(bool blend);
  // Whether the walker may attack where it lands: not while retiring.
  virtual bool CanAttack();
  // Walks along the shelf to node, or jumps when node lies on another shelf.
  virtual void StartMoveToCell(std::shared_ptr<Node> node);
  // A kind's special at an arrival; none here.
  virtual bool StartSpecial() { return false; }
  virtual void StartSpecialEnd();
  // Jumps over to the other bed's goal node.
  virtual void ChangeTarget(int target);
  virtual void StartEscape();

  // Still landing.
  bool IsDescent() const { return _phase < JUMP_ENEMY_PHASE::MOVE_IN_CELL; }
  // Standing on (or landing on) shelf.
  bool IsOnShelf(const Shelf* shelf) const;

  JUMP_ENEMY_PHASE phase() const { return _phase; }
  int target() const { return _target; }
  bool back() const { return _back; }
  const std::shared_ptr<Node>& currentNode() const { return _currentNode; }
  const std::shared_ptr<Node>& nextNode() const { return _nextNode; }
  bool isBurning() const { return _burnTime > 0; }
  // The burn "shader" of a burning walker: the burn texture, its scale and its scrolling offset.
  const engine::Material* burnMaterial() const { return _burnMat.get(); }
  float mustSetFreezeEffectTime() const { return _mustSetFreezeEffectTime; }

  // Drawing class of the kind: a higher value is drawn in front of every walker with a lower one.
  int priority = 0;

 protected:
  void Init() override;
  void Unregister() override;
  void PhaseUpdate() override;
  void SetSlowdownEffect() override;
  void SetFreezeEffect() override;
  // The walker's first frame: the timeline's speed scale reaches its walking clips.
  void Start() override;

  // Steps onto node's cell: walks in it, or escapes when retiring.
  void StartMoveInCell(std::shared_ptr<Node> node);
  // A carrot's hook for stepping off the board's left edge; nothing for the others.
  virtual void ReachLeftEdge() {}
  // The walking pace's random spread: 1 +- JUMP_ENEMY_SPEED_DISPERSION, one fresh draw per call.
  static float Spread();
  // How much the difficulty quickens the walkers: 1, 1.1 or 1.2.
  static float DifficultySpeed();
  // The length of a walking clip for a kind's seconds per half cell, spread at random and
  // quickened by the difficulty; the clip's speed follows.
  void SetMoveLength(JUMP_ENEMY_ANIM clip, float secondsPerHalfCell);
  void SetPhase(JUMP_ENEMY_PHASE phase, JUMP_ENEMY_ANIM clip, float time, bool blend = false);
  float PlayAnim(JUMP_ENEMY_ANIM clip, float time) { return PlayAnim(static_cast<int>(clip), time); }
  using BaseEnemy::PlayAnim;
  float AnimLength(JUMP_ENEMY_ANIM clip) const { return ClipLength(static_cast<int>(clip)); }
  bool HasClip(JUMP_ENEMY_ANIM clip) const { return AnimLength(clip) > 0; }
  void SetClipLength(JUMP_ENEMY_ANIM clip, float length) {
    BaseEnemy::SetClipLength(static_cast<int>(clip), length);
  }
  void SetClipSpeed(JUMP_ENEMY_ANIM clip, float speed) {
    BaseEnemy::SetClipSpeed(static_cast<int>(clip), speed);
  }
  float ClipSpeed(JUMP_ENEMY_ANIM clip) const { return BaseEnemy::ClipSpeed(static_cast<int>(clip)); }
  // The escape hop's start; turn faces the walker right first, as the plain walkers do.
  void BeginEscape(bool turn);
  // Whether the walker's health went from alive to dead between before and now.
  bool Killed(float healthBefore) const { return healthBefore > 0 && _health <= 0; }

  JUMP_ENEMY_PHASE _phase = JUMP_ENEMY_PHASE::NO;
  bool _back = false;
  std::shared_ptr<Node> _currentNode;
  std::shared_ptr<Node> _nextNode;
  int _target = 0;

 private:
  // One unpaused frame of burning; the walker goes when its second is over.
  void UpdateBurn();
  // Places the walker by its phase's position rule, t being the share of the phase's clip gone.
  void PlacePhase(float t);
  // The rules of the phases on the board; false for a phase that leaves the walker where it is.
  bool PlaceOnBoard(float t, engine::Vector3& position);
  void ChooseLane();
  void GoalTest();
  // After a walk, a special or a jump that reached no goal.
  void ArrivalStep(bool afterJump);
  void AttackDecision();
  void StartDescent(int position);
  void StartBurn();
  // Shows the renderer's body burning: from now on it draws a picture baked every burning frame,
  // since the engine draws one texture per surface: the body's texture with the burn texture,
  // scaled and scrolled as the burn material says, laid over it inside the body's outline.
  void ShowBurning(engine::SkinnedMeshRenderer* renderer);
  void PlaceFlames();
  void StartFall();
  void NextDeathPhase();
  // The walking clips whose speeds effects change: MOVE, and MOVE_2 when the kind has it.
  std::vector<JUMP_ENEMY_ANIM> WalkingClips() const;
  void SaveWalkingSpeeds();
  void ScaleWalkingSpeeds(float factor);
  void DestroySelf();
  // Where a node's cell bottom is, moved along x by dx cell widths, at the walker's own depth.
  engine::Vector3 Bottom(const Node& node, float dx) const;

  // The clip names, shared by every walker kind.
  static const std::array<std::string_view, CLIP_COUNT> _animName;

  engine::Vector3 _startDeathPosition;
  engine::Vector3 _startDeathVelocity;
  float _burnTime = 0;
  std::shared_ptr<engine::Material> _burnMat;
  // A body renderer shown burning: its own texture and the picture baked from it.
  struct BurnView {
    engine::Ref<engine::SkinnedMeshRenderer> renderer;
    std::shared_ptr<engine::Texture> body;
    std::shared_ptr<engine::Texture> baked;
  };
  std::vector<BurnView> _burnViews;
  engine::Ref<engine::ParticleEmitter> _burnFX;
  std::vector<float> _animSpeed;  // empty until an effect first changes the walking speeds
  float _mustSetFreezeEffectTime = 0;

  // No start row yet this run.
  static constexpr int NO_START_POSITION = 255;
  engine::LiveList<JumpEnemy>::Entry _drawingPlace;

  static inline engine::LiveList<JumpEnemy> _all;
  static inline int _prevStartPosition = NO_START_POSITION;
  static inline int _prevBackStartPosition = 0;
  static inline const bool _reset = engine::OnReset([] {
    _all.Clear();
    _prevStartPosition = NO_START_POSITION;
    _prevBackStartPosition = 0;
  });
};

}  // namespace rootmire
