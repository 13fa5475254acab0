#include "battle/EnemyDepthSort.h"

#include <algorithm>
#include <cstddef>

#include "enemies/BaseEnemy.h"
#include "engine/Transform.h"

namespace rootmire {

void EnemyDepthSort::AddFly(engine::Transform* t, bool front) {
  if (!t) return;
  _flyEnemies.insert(front ? _flyEnemies.end() : _flyEnemies.begin(), t);
  for (std::size_t i = 0; i < _flyEnemies.size(); ++i)
    SetDepth(_flyEnemies[i], FLY_DEPTH - DEPTH_STEP * static_cast<float>(i));
}

void EnemyDepthSort::RemoveFly(engine::Transform* t) {
  std::erase(_flyEnemies, t);
}

void EnemyDepthSort::AddItem(BaseEnemy* e, bool front) {
  if (!e) return;
  const int row = e->GetY();
  auto place = front ? _enemyItems.end() : _enemyItems.begin();
  if (front) {
    while (place != _enemyItems.begin() && (*(place - 1))->GetY() > row) --place;
  } else {
    while (place != _enemyItems.end() && (*place)->GetY() < row) ++place;
  }
  _enemyItems.insert(place, e);
  for (std::size_t i = 0; i < _enemyItems.size(); ++i)
    SetDepth(_enemyItems[i]->transform(), ITEM_DEPTH - DEPTH_STEP * static_cast<float>(i));
}

void EnemyDepthSort::RemoveItem(BaseEnemy* e) {
  std::erase(_enemyItems, e);
}

void EnemyDepthSort::Resort(BaseEnemy* e, bool front) {
  RemoveItem(e);
  AddItem(e, front);
}

void EnemyDepthSort::SetDepth(engine::Transform* t, float z) {
  const engine::Vector3 p = t->position();
  t->SetPosition({p.x, p.y, z});
}

}  // namespace rootmire
