#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "enemies/bosses/BossBullet.h"
#include "enemies/bosses/DefaultBoss.h"

namespace engine {
class Transform;
}

namespace rootmire {

// The king's phases; the value is also the clip index.
enum class KING_PHASE : int {
  NO = -1,
  IDLE = 0,
  CRY = 1,
  JUMP = 2,
  WOUND = 3,
  SPECIAL = 4,
  AIM_START = 5,
  AIM_LOOP = 6,
  ATTACK_START = 7,
  ATTACK_END = 8,
  MISS = 9,
  DEATH_START = 10,
  DEATH_END = 11,
  RETIRE = 12,
  FALL = 13,
  ALL = 14,
};

// The king's sounds, by their place in its template's list.
enum class KING_SOUND : int {
  CRY = 0,
  JUMP = 1,
  WOUND = 2,
  THROW = 3,
  MISS = 4,
  STAMP = 5,
  DEATH = 6,
  LAST_DEATH = 7
};

// The king, the boss of KING levels: it idles for a few loops, then cries or jumps, and every few
// cycles either stamps the ground (the plants fire and reload) or aims for a while and throws a
// bullet onto a bed. Enough damage while it aims makes it miss, enough otherwise makes it flinch.
// In the introductory level it waits above the board and falls in once the timeline has sent its
// enemies. Its texture holds four looks side by side in u; a second sub-mesh keeps its look.
class KingBoss : public DefaultBoss {
 public:
  static constexpr int CLIP_COUNT = static_cast<int>(KING_PHASE::ALL);
  static constexpr int STAGE_COUNT = 2;
  // The sub-mesh that keeps its look through the stages.
  static constexpr int KEPT_SUB_MESH = 1;
  // The introductory level's king falls from this many rows above its spot.
  static constexpr float FALL_ROWS = 20;
  // Where the introductory king waits, out of sight.
  static constexpr float WAIT_HEIGHT = 100;

  // Set in the template: 0 cry, 1 jump, 2 flinch, 3 throw, 4 miss, 5 stamp, 6 death, 7 last
  // death loop.
  std::vector<std::shared_ptr<engine::AudioClip>> sounds;
  // The king is to fall in when enabled.
  bool mustFall = false;
  engine::Ref<engine::Transform> bulletPosition;
  engine::Ref<KingBullet> bulletTemplate;

  // The pace of its cycles: the normal levels' and the introductory level's.
  struct Tuning {
    int idleMin, idleMax;  // idle loops per cycle
    int special;           // idle cycles per stamp or aim
    float shotChance;      // the chance to aim instead of stamping
    int aimCount;          // aim loops before the throw
    float woundPercent;    // the share of full health that makes it flinch
    float missPercent;     // the share that makes it miss while aiming
    int deathLoops;
  };
  // The tuning of the level in play.
  static const Tuning& CurrentTuning();

  static std::string_view ClipName(KING_PHASE phase);

  std::string_view GetType() const override { return EnemyClass::KING_BOSS; }
  std::span<const std::string_view> animName() const override { return _animName; }
  void ApplyDamage(float value, bool burn = false) override;
  // A step through the look's quarters: at 0.75, at half and at 0.25 of its health.
  void ChangeState() override;

  KING_PHASE phase() const { return _phase; }
  int damageStage() const { return _dmg; }
  bool wasWounded() const { return _wasWounded; }
  int idleLoopCount() const { return _idleLoopCount; }
  int specialCount() const { return _specialCount; }
  int aimCount() const { return _aimCount; }

 protected:
  void Init() override;
  void Place() override;
  void OnEnable() override;
  void PhaseUpdate() override;
  void Death() override;
  int BubbleCount() const override { return BUBBLE_COUNT; }
  Gemtrix::Box _GetCollider() override;

 private:
  static constexpr int BUBBLE_COUNT = 3;

  // Acts on the phase that ended and enters the next; its clip starts at the phase timer.
  void NextPhase();
  // What follows the end of an idle loop.
  KING_PHASE IdleEnd();
  // A flinch that is due comes now; else back to idling.
  KING_PHASE FlinchCheck();
  void SetPhase(KING_PHASE phase);
  void Shot();
  void Land();
  void PlaySound(KING_SOUND sound);
  int DrawIdleLoops() const;

  static const std::array<std::string_view, CLIP_COUNT> _animName;
  static constexpr std::array<float, STAGE_COUNT> _percent{0.75f, 0.25f};

  KING_PHASE _phase = KING_PHASE::NO;
  int _idleLoopCount = 0;
  int _specialCount = 0;
  int _aimCount = 0;
  int _deathLoopCount = 0;
  int _dmg = 0;
  bool _wasWounded = false;
  float _prevHealth = 0;
};

}  // namespace rootmire
