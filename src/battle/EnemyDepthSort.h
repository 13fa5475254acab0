#pragma once

#include "engine/LiveList.h"
#include "engine/Reset.h"

namespace engine {
class Transform;
}

namespace rootmire {

class BaseEnemy;

// Drawing order of the fliers and of the few ground objects that are not walkers, kept by
// giving each its depth from its place in a list: later in a list is nearer the camera. Every
// flier is in front of every ground item. An enemy leaves both lists when it is destroyed; any
// other flier removes itself.
class EnemyDepthSort {
 public:
  static constexpr float FLY_DEPTH = -5;
  static constexpr float ITEM_DEPTH = 0.7f;
  static constexpr float DEPTH_STEP = -0.1f;

  static const engine::LiveList<engine::Transform>& flyEnemies() { return _flyEnemies; }
  static const engine::LiveList<BaseEnemy>& enemyItems() { return _enemyItems; }

  // front puts the flier in front of all others, otherwise behind them; then every flier takes
  // its depth.
  static void AddFly(engine::Transform* t, bool front = true);
  // The others keep their depths until the next addition.
  static void RemoveFly(engine::Transform* t);
  // Sorted in by row: front puts it in front of its row-mates, otherwise behind them; then
  // every ground item takes its depth.
  static void AddItem(BaseEnemy* e, bool front = true);
  static void RemoveItem(BaseEnemy* e);
  static void Resort(BaseEnemy* e, bool front);

 private:
  static inline engine::LiveList<engine::Transform> _flyEnemies;
  static inline engine::LiveList<BaseEnemy> _enemyItems;
  static inline const bool _reset = engine::OnReset([] {
    _flyEnemies.Clear();
    _enemyItems.Clear();
  });
};

}  // namespace rootmire
