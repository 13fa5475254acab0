#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "battle/InputElementBase.h"
#include "data/CONST.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reset.h"
#include "plants/AllyClips.h"

namespace engine {
class Animation;
class AudioClip;
class GameObject;
class Transform;
}  // namespace engine

namespace rootmire {

class BaseEnemy;
class Bonus;
class Node;
class ZeroZed;

// The frog's phases; the values index its clip names and lengths.
enum class FROG_PHASE : int {
  NO = -1,
  JUMP_START = 0,
  IDLE_1 = 1,
  IDLE_2 = 2,
  IDLE_3 = 3,
  SPECIAL_START = 4,
  SPECIAL_LOOP = 5,
  SPECIAL_END = 6,
  CHEW_LOOP = 7,
  SPIT_START = 8,
  SPIT_END = 9,
  JUMP_END = 10,
  VICTORY = 11,
  ALL = 12,
};

enum class FROG_SOUND : int { JUMP = 0, ATTACK = 1, CHEW = 2, SPLIT = 3 };

// An ally that the timeline drops onto a free cell of the lower shelves now and then. It sits
// through a few idle clips and jumps away; a tap on it while it sits makes it shoot its tongue at
// an enemy it may eat, pull the enemy into its mouth, chew, spit out a bonus pickup and jump away.
// The eaten enemy counts as killed. A frog eats one enemy at most.
class Frog : public InputElementBase {
 public:
  static constexpr int CLIP_COUNT = static_cast<int>(FROG_PHASE::ALL);

  // Every frog from its creation to its destruction, a caged one included.
  static int Count() { return _Count; }

  // Set in the template.
  engine::Ref<engine::Animation> anim;
  engine::Ref<Bonus> bonusTemplate;  // the pickup it spits
  engine::Ref<engine::Transform> mouth;
  // The tongue's model extends along its own depth axis, length 1 at scale 1.
  engine::Ref<engine::Transform> tongue;
  std::shared_ptr<engine::AudioClip> jumpSound;
  std::shared_ptr<engine::AudioClip> attackSound;
  std::shared_ptr<engine::AudioClip> chewSound;
  std::shared_ptr<engine::AudioClip> splitSound;

  // Jumps onto a free cell of rows 5 and 6, columns 3 to 10; without one it logs and goes.
  void Appearance();

  PRIORITY priority() const override { return PRIORITY::BONUS; }
  // Takes the tap on a sitting frog while the battle runs, when there is something to eat.
  InputElementBase* Press(engine::Vector2 position) override;
  // Only while it sits idle: within the squared distance 0.3 of the point half a cell above it.
  bool HitTest(engine::Vector2 position) const;
  // Picks the enemy to eat and shoots the tongue; false, changing nothing, when none may be eaten.
  bool StartSpecial();
  void PlaySound(FROG_SOUND sound);
  // Plays clip (a FROG_PHASE value) from time, time being in the frog's length of it, unless
  // blend (the frog never blends); answers the time left in it. A clip the template lacks is
  // logged and lasts no time.
  virtual float PlayAnim(int clip, float time, bool blend);
  float PlayAnim(int clip, float time) { return PlayAnim(clip, time, false); }

  FROG_PHASE phase() const { return _phase; }
  float phaseTime() const { return _time; }
  float ClipLength(FROG_PHASE phase) const { return _clips.Length(static_cast<int>(phase)); }
  const Node* node() const { return _node.get(); }
  const BaseEnemy* targetEnemy() const;
  // The sound child's depth keeper.
  const ZeroZed* audio() const;

 protected:
  // The base registration, the clips and the sound child; the frog starts idle, unseen.
  void Register() override;
  // The base step; the frog's cell is free again.
  void Unregister() override;
  // The after-update step.
  void LateUpdate() override;

 private:
  // The clip lengths, then the sound child.
  void Init();
  void AddAudio();
  float PlayAnim(FROG_PHASE phase, float time) { return PlayAnim(static_cast<int>(phase), time); }
  // Acts on the phase that has ended, then moves on.
  void NextPhase();
  bool Place();
  void Spit();
  void Swallow();
  // The tongue reaching for the enemy and pulling it in over the tongue loop.
  void UpdateTongue();
  engine::Vector2 MouthPosition() const;
  engine::Vector3 MouthPosition3D() const;

  static const std::array<std::string_view, CLIP_COUNT> _animName;

  AllyClips _clips{_animName, AllyClips::MISSING_CLIP::CURRENT};
  FROG_PHASE _phase = FROG_PHASE::NO;
  float _time = 0;
  int _visibleCount = CONST::FROG_VISIBLE_COUNT;
  int _chewCount = CONST::FROG_CHEW_COUNT;
  std::shared_ptr<Node> _node;
  engine::Ref<BaseEnemy> _targetEnemy;
  engine::Vector3 _targetEnemyScale;
  engine::Vector2 _target;
  // The sound child's depth keeper; the child carries the source.
  engine::Ref<ZeroZed> _audio;

  static inline int _Count = 0;
  static inline const bool _reset = engine::OnReset([] { _Count = 0; });
};

}  // namespace rootmire
