#pragma once

#include "engine/uikit/BaseRaycaster.h"

namespace engine::ui {

// Hits the graphics of the canvas on its object: those that are raycast targets, contain the
// point and accept it in their own hit test; the topmost (last drawn) first.
class GraphicRaycaster final : public BaseRaycaster {
 public:
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
  const Camera* eventCamera() const override;
};

}  // namespace engine::ui
