/*
 * Keeps each raycaster in the shared list only while it is enabled.
 */
#include "engine/uikit/BaseRaycaster.h"

namespace engine::ui {

void BaseRaycaster::OnEnable() {
  _entry.Join(_all, this);
}

void BaseRaycaster::OnDisable() {
  _entry.Leave();
}

}  // namespace engine::ui
