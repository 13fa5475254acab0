/*
 * Keeps fliers and ground items in two lists whose order decides which is drawn in front. An
 * addition asks DrawingOrder::Place for its index, is inserted there, and then the depths of the
 * whole list are set again. A removal only takes the entry out of its list.
 */
#include "battle/EnemyDepthSort.h"

#include "battle/DrawingOrder.h"
#include "enemies/BaseEnemy.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

// Fliers share one key: the front rule alone places them.
int SameKey(const engine::Transform* /*t*/) {
  return 0;
}

engine::Transform* Itself(engine::Transform* t) {
  return t;
}

int Row(BaseEnemy* e) {
  return e->GetY();
}

engine::Transform* TransformOf(BaseEnemy* e) {
  return e->transform();
}

}  // namespace

void EnemyDepthSort::AddFly(engine::Transform* t, bool front) {
  if (!t) return;
  _flyEnemies.Insert(DrawingOrder::Place(_flyEnemies, SameKey, SameKey(t), front), t);
  DrawingOrder::SetDepths(_flyEnemies, FLY_DEPTH, DEPTH_STEP, Itself);
}

void EnemyDepthSort::RemoveFly(engine::Transform* t) {
  _flyEnemies.Remove(t);
}

void EnemyDepthSort::AddItem(BaseEnemy* e, bool front) {
  if (!e) return;
  _enemyItems.Insert(DrawingOrder::Place(_enemyItems, Row, Row(e), front), e);
  DrawingOrder::SetDepths(_enemyItems, ITEM_DEPTH, DEPTH_STEP, TransformOf);
}

void EnemyDepthSort::RemoveItem(BaseEnemy* e) {
  _enemyItems.Remove(e);
}

void EnemyDepthSort::Resort(BaseEnemy* e, bool front) {
  // Taken out first, so that Place does not compare the enemy with its own old entry.
  RemoveItem(e);
  AddItem(e, front);
}

}  // namespace rootmire
