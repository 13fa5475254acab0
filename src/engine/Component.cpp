/*
 * Copies a component without its object, leaving those pointers null, and hands lookups to the
 * object when attached.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"

namespace engine {

Component::Component(const Component& other) : Object(other) {}

Component::~Component() = default;

Component* Component::Find(Match match, bool inChildren, bool includeInactive) const {
  return _gameObject ? _gameObject->FindComponent(match, inChildren, includeInactive) : nullptr;
}

}  // namespace engine
