#pragma once

#include <vector>

#include "engine/LiveList.h"
#include "engine/Reset.h"
#include "engine/uikit/PointerEventData.h"
#include "engine/uikit/UIBehaviour.h"

namespace engine {
class Camera;
}

namespace engine::ui {

// Finds what a pointer is over. Enabled raycasters register themselves; the event system asks
// all of them and orders the hits.
class BaseRaycaster : public UIBehaviour {
 public:
  // Adds the hits at the pointer's position to results.
  virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
  virtual const Camera* eventCamera() const { return nullptr; }

  // Enabled raycasters of active objects, in the order they were enabled.
  static const LiveList<BaseRaycaster>& all() { return _all; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  LiveList<BaseRaycaster>::Entry _entry;

  static inline LiveList<BaseRaycaster> _all;
  static inline const bool _reset = OnReset([] { _all.Clear(); });
};

}  // namespace engine::ui
