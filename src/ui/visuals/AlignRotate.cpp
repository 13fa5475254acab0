/*
 * Reapplies the target angles in LateUpdate, overriding rotations made during Update.
 */
#include "ui/visuals/AlignRotate.h"

#include "engine/Transform.h"

namespace rootmire {

void AlignRotate::LateUpdate() {
  if (_transform) _transform->SetEulerAngles(target);
}

}  // namespace rootmire
