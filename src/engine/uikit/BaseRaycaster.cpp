#include "engine/uikit/BaseRaycaster.h"

#include <algorithm>

namespace engine::ui {

void BaseRaycaster::OnEnable() {
  if (std::find(_all.begin(), _all.end(), this) == _all.end()) _all.push_back(this);
}

void BaseRaycaster::OnDisable() {
  std::erase(_all, this);
}

}  // namespace engine::ui
