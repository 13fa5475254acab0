#pragma once

#include "engine/Object.h"
#include "engine/Reset.h"
#include "engine/uikit/UIBehaviour.h"

namespace engine::ui {
class Canvas;
}

namespace rootmire {

// Scales the root interface canvas on its object with the screen height (1280 pixels of height
// make scale 1), publishes the scale for code that converts screen distances, and keeps the
// screen's landscape orientation following the device.
class CanvasScalerQW : public engine::ui::UIBehaviour {
 public:
  static constexpr float REFERENCE_HEIGHT = 1280;
  static constexpr float REFERENCE_PIXELS_PER_UNIT = 100;

  engine::Ref<engine::ui::Canvas> canvas;
  float prevScaleFactor = 1;
  float prevReferencePixelsPerUnit = REFERENCE_PIXELS_PER_UNIT;
  // The last computed scale of any scaler: screen height / 1280; 1 until one ran.
  static inline float scaleFactor = 1;

  // Nothing for a missing, nested or world-space canvas.
  void Apply();
  // Each writes the canvas only when the value differs from the one last given.
  void ApplyScaleFactor(float value);
  void ApplyReferencePixelsPerUnit(float value);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  // The canvas goes back to scale 1; scaleFactor keeps its value.
  void OnDisable() override;

 private:
  static inline const bool _reset = engine::OnReset([] { scaleFactor = 1; });
};

}  // namespace rootmire
