#pragma once

#include <cstddef>

#include "engine/LiveList.h"
#include "engine/Transform.h"

namespace rootmire {

// The drawing-order rule that the walkers' list and the depth lists share: a list kept in the
// order of a key, whose members take their depth from their place, later being nearer.
namespace DrawingOrder {

// The place for a member of key own: with front after every member whose key is not greater
// (in front of its equals), otherwise before the first member whose key is not smaller (behind
// its equals). keyOf(T*) gives a member's key.
template <class T, class KeyOf, class Key>
std::size_t Place(const engine::LiveList<T>& list, KeyOf keyOf, const Key& own, bool front) {
  if (front) {
    std::size_t place = list.size();
    while (place > 0 && own < keyOf(list[place - 1])) --place;
    return place;
  }
  std::size_t place = 0;
  while (place < list.size() && keyOf(list[place]) < own) ++place;
  return place;
}

// Member i goes to depth first + step x i; its x and y stay. transformOf(T*) gives its transform.
template <class T, class TransformOf>
void SetDepths(const engine::LiveList<T>& list, float first, float step, TransformOf transformOf) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    engine::Transform* transform = transformOf(list[i]);
    engine::Vector3 position = transform->position();
    position.z = first + step * static_cast<float>(i);
    transform->SetPosition(position);
  }
}

}  // namespace DrawingOrder

}  // namespace rootmire
