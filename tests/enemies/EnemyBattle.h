#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/Fertilizer.h"
#include "battle/GameLogic.h"
#include "battle/Node.h"
#include "battle/Shelf.h"
#include "data/CONST.h"
#include "enemies/BaseEnemy.h"
#include "enemies/JumpEnemy.h"
#include "engine/Animation.h"
#include "engine/AnimationClip.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Particles.h"
#include "support/TestApp.h"

namespace rootmire::test {

// A clip of a hand-made walker and its natural length.
struct ClipLength {
  JUMP_ENEMY_ANIM clip;
  float length;
};

// Quick clips for walking tests: a half cell in 0.1 s, jumps, a wind-up, a one-second attack
// loop and a fall.
inline const std::vector<ClipLength> QUICK_CLIPS = {
    {JUMP_ENEMY_ANIM::LAND_LOOP, 0.25f},   {JUMP_ENEMY_ANIM::LAND_END, 0.1f},
    {JUMP_ENEMY_ANIM::MOVE, 0.1f},         {JUMP_ENEMY_ANIM::JUMP_START, 0.1f},
    {JUMP_ENEMY_ANIM::JUMP, 0.3f},         {JUMP_ENEMY_ANIM::JUMP_END, 0.1f},
    {JUMP_ENEMY_ANIM::ATTACK_START, 0.2f}, {JUMP_ENEMY_ANIM::ATTACK_LOOP, 1.0f},
    {JUMP_ENEMY_ANIM::DEATH_START, 0.3f},  {JUMP_ENEMY_ANIM::DEATH_LOOP, 0.3f},
};

// The same without one clip.
std::vector<ClipLength> ClipsWithout(JUMP_ENEMY_ANIM missing);

// Gives an enemy built switched off the slow, freeze and poison visuals, without which it refuses
// those effects.
void AddEffectVisuals(BaseEnemy& enemy);

// A walker whose goal, direction and priority a test sets before it wakes.
class TestWalker : public JumpEnemy {
 public:
  float startHealth = 3;
  int forcedTarget = -1;  // -1 keeps the random choice
  bool walksRight = false;

 protected:
  void Init() override {
    JumpEnemy::Init();
    _health = _healthMax = startHealth;
    if (forcedTarget >= 0) _target = forcedTarget;
    _back = walksRight;
  }
};

// A battle as far as walkers need it: the board metrics of the test screen, a level controller in
// play (with no level text: nothing but the test spawns enemies), two full beds and a board of
// shelves built into the move graph as the level start builds it.
class EnemyBattle {
 public:
  explicit EnemyBattle(TestApp& app);

  GameLogic& logic() { return *_logic; }
  TestApp& app() { return _app; }

  // Shelves as (column, row, width); the fixed shelves come with the first one, or alone.
  static void Board(std::initializer_list<std::array<int, 3>> shelves);
  static Fertilizer& Bed(int index);
  // Takes every point of a bed.
  static void EmptyBed(int index);

  struct WalkerSetup {
    std::vector<ClipLength> clips = QUICK_CLIPS;
    float health = 3;
    int target = 0;
    bool walksRight = false;
    int priority = 0;
    bool effects = true;  // the slow, freeze and poison visuals, without which effects are refused
  };
  // A walker made the way a template copy is: built switched off, then switched on.
  static TestWalker* Walker(const WalkerSetup& setup);
  static TestWalker* Walker() { return Walker(WalkerSetup{}); }
  // Any walker kind the same way, with the given clips; configure sets its template fields
  // before it wakes.
  template <class T, class Configure>
  static T* Make(const std::vector<ClipLength>& clips, bool effects, Configure configure) {
    engine::GameObject* object = engine::GameObject::Create("Walker");
    object->SetActive(false);
    auto* walker = object->AddComponent<T>();
    walker->anim = AddClips(*object, clips);
    if (effects) AddEffectVisuals(*walker);
    configure(*walker);
    object->SetActive(true);
    return walker;
  }
  template <class T>
  static T* Make(const std::vector<ClipLength>& clips = QUICK_CLIPS) {
    return Make<T>(clips, true, [](T&) {});
  }
  // A clip player on object with clips of the walkers' table.
  static engine::Animation* AddClips(engine::GameObject& object, const std::vector<ClipLength>& clips);

  // Steps frames until done answers true or seconds of game time have passed; answers done().
  bool StepUntil(const std::function<bool()>& done, float seconds);
  // The same until the walker is in phase; false when it is gone or never got there.
  bool Reached(const engine::Ref<JumpEnemy>& walker, JUMP_ENEMY_PHASE phase, float seconds);
  // The cells a walker stands on, each once, from now until done or seconds have passed.
  std::vector<std::pair<int, int>> TraceCells(const JumpEnemy& walker, const std::function<bool()>& done,
                                              float seconds);

 private:
  TestApp& _app;
  GameLogic* _logic = nullptr;
};

}  // namespace rootmire::test
