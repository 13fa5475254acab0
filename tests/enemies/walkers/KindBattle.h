#pragma once

#include <memory>

#include "battle/Enemies.h"
#include "battle/TemplateRegistry.h"
#include "enemies/BaseEnemy.h"
#include "enemies/EnemyBattle.h"
#include "engine/GameObject.h"

namespace rootmire::test {

// An EnemyBattle with what the ground kinds need of the battle scene: the template registry with
// the explosions, the comic words, the burn look and the one-shot effects, the kinds' templates
// (built when first asked for), and a timeline without a level, whose children the kinds are.
class KindBattle : public EnemyBattle {
 public:
  explicit KindBattle(TestApp& app);

  TemplateRegistry& registry() { return *_registry; }
  Enemies& timeline() { return *_timeline; }

  // A copy of the template in slot, switched on under the timeline as the timeline makes its
  // enemies, not yet placed.
  BaseEnemy* Spawn(int slot);
  template <class T>
  T* Spawn(int slot) {
    BaseEnemy* enemy = Spawn(slot);
    return enemy != nullptr ? enemy->GetComponent<T>() : nullptr;
  }
  // The same, entering the board on start node index (0..2 leftward rows 2, 4, 6; 0..1 the
  // rightward (-1, 4) and (-1, 6)).
  template <class T>
  T* Enter(int slot, int startIndex) {
    T* walker = Spawn<T>(slot);
    if (walker != nullptr) walker->Appearance(false, startIndex);
    return walker;
  }

 private:
  engine::GameObject* _holder = nullptr;
  TemplateRegistry* _registry = nullptr;
  Enemies* _timeline = nullptr;
};

}  // namespace rootmire::test
