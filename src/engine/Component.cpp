#include "engine/Component.h"

#include "engine/GameObject.h"

namespace engine {

Component::Component(const Component& other) : Object(other) {}

Component::~Component() = default;

Transform* Component::transform() const {
  return _gameObject ? _gameObject->transform() : nullptr;
}

}  // namespace engine
