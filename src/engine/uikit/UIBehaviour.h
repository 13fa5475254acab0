#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace engine::ui {

// Base of the interface components: a behaviour that also hears when the rectangle of its
// object changes size. The default does nothing.
class UIBehaviour : public Behaviour {
 public:
  // Called by the object's RectTransform after its width or height changed.
  virtual void OnRectTransformDimensionsChange() {}
};

// The components of type T (a handler or layout interface) on an object whose behaviour is
// active and enabled, in component order.
template <class T>
std::vector<T*> EnabledComponents(const GameObject* object) {
  std::vector<T*> result;
  if (!object) return result;
  for (T* component : object->GetComponents<T>()) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(component);
    if (!behaviour || behaviour->isActiveAndEnabled()) result.push_back(component);
  }
  return result;
}

}  // namespace engine::ui
