#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleTestScene.h"
#include "battle/Enemies.h"
#include "battle/GameLogic.h"
#include "battle/GameMenu.h"
#include "data/BOSS_TYPE.h"
#include "enemies/BaseEnemy.h"
#include "engine/Animation.h"
#include "engine/AnimationClip.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/SkinnedMeshRenderer.h"
#include "support/TestApp.h"

namespace rootmire::test {

// A clip of a hand-made boss and its length.
struct BossClip {
  std::string name;
  float length;
};

// A battle with a boss: the level text names the boss type (with its health when given) and the
// timeline; the level number picks the boss rules. Hand-made bosses take fixed clip lengths.
class BossBattle {
 public:
  static std::string Level(BOSS_TYPE type, const std::string& timeline = "", float health = 0,
                           const std::string& loop = "") {
    std::string text = "PLANTS\nPEAS\nSHELF_POSITIONS\n4 4 6\n5 6 5\nENEMY_APPEARANCE\n" + timeline;
    if (!loop.empty()) text += "ENEMY_LOOP_APPEARANCE\n" + loop;
    text += "BOSS_TYPE\n" + EnumName(type);
    if (health > 0) text += " " + std::to_string(static_cast<int>(health));
    return text + "\n";
  }

  // Opens level n with the boss of type from its template and runs its first frame, in which it
  // places itself; answers the boss.
  template <class Kind>
  Kind* Open(BOSS_TYPE type, int n = 3, const std::string& timeline = "", float health = 0) {
    logic = OpenBattle(app, n, Level(type, timeline, health));
    if (!logic) return nullptr;
    app.StepFrames(1);
    return Find<Kind>();
  }

  template <class Kind>
  static Kind* Find() {
    for (BaseEnemy* enemy : BaseEnemy::all())
      if (auto* kind = enemy->GetComponent<Kind>()) return kind;
    return nullptr;
  }

  // A boss of Kind made the way a template copy is, under the timeline, with the given clips; it
  // places itself on the next frame.
  template <class Kind>
  Kind* Make(const std::vector<BossClip>& clips, const std::function<void(Kind&)>& configure = {}) {
    engine::GameObject* object = engine::GameObject::Create("Boss", Enemies::GetTransform());
    object->SetActive(false);
    auto* animation = object->AddComponent<engine::Animation>();
    animation->playAutomatically = false;
    for (const BossClip& clip : clips)
      animation->AddClip(
          std::make_shared<engine::AnimationClip>(clip.name, clip.length, engine::WrapMode::ONCE));
    auto* boss = object->AddComponent<Kind>();
    boss->anim = animation;
    if (configure) configure(*boss);
    object->SetActive(true);
    return boss;
  }

  // The name of the clip the boss last started; empty for none.
  static std::string Clip(const BaseEnemy& boss) {
    const auto names = boss.animName();
    const int clip = boss.currentAnim();
    return clip >= 0 && clip < static_cast<int>(names.size())
               ? std::string(names[static_cast<std::size_t>(clip)])
               : std::string();
  }

  // Steps frames until done answers true or seconds of game time have passed; answers done().
  bool StepUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds && !done(); t += TestApp::STEP) app.StepFrames(1);
    return done();
  }

  // The share of the progress bar filled; the display keeps what is left.
  float progress() const { return 1 - logic->gameMenu->progressTarget(); }
  // The level has ended, won.
  bool won() const { return logic->phase() != GAME_PHASE::PLAY && !GameLogic::isLose(); }

  TestApp app;
  GameLogic* logic = nullptr;
};

// The first texture coordinate of the boss's main mesh: where its look sits in its texture.
inline engine::Vector2 LookOf(const BaseEnemy& boss) {
  return boss.smr && boss.smr->sharedMesh && !boss.smr->sharedMesh->uv.empty() ? boss.smr->sharedMesh->uv[0]
                                                                               : engine::Vector2{};
}

}  // namespace rootmire::test
