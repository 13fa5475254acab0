#pragma once

#include "engine/Math.h"
#include "engine/uikit/UIBehaviour.h"

namespace engine::ui {

class Canvas;

enum class SCALE_MODE { CONSTANT_PIXEL_SIZE = 0, SCALE_WITH_SCREEN_SIZE = 1 };

// Gives the root canvas on its object its scale factor every frame (and when enabled): a
// constant factor, or the screen measured against a reference resolution, matching its width
// (match 0), its height (match 1) or a blend of both in log space.
class CanvasScaler final : public UIBehaviour {
 public:
  SCALE_MODE uiScaleMode = SCALE_MODE::SCALE_WITH_SCREEN_SIZE;
  float scaleFactor = 1;  // CONSTANT_PIXEL_SIZE
  Vector2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0;
  float referencePixelsPerUnit = 100;

  // The factor for a screen of the given size; 1 for a degenerate screen or reference.
  float ComputeScaleFactor(Vector2 screenSize) const;
  // Applies the factor to the canvas now; nothing for a missing or nested canvas.
  void Handle();

 protected:
  void OnEnable() override { Handle(); }
  void Update() override { Handle(); }
  void OnDisable() override;
};

}  // namespace engine::ui
